#pragma once

#include "waves/skills/skill_actor.h"

class ClippedSprite;

/// A machine that is set up in front of the batter and fires balls down the street until its health has drained away.
class PitchingMachine : public SkillActor {
public:
    void Describe(Schema& schema) override;
    void OnFrame() override;

    /// Starts it where it has been put, or parks it.
    void SetActivate(bool bActive);

protected:
    Ref<Animator>& ActorAnimator() override { return pitchingAnimator; }

private:
    /// Shows the health on the bar, the back of it one frame's drain behind.
    void UpdateHealthBar();

    Ref<Animator> pitchingAnimator;
    /// Seconds between pitches.
    float pitchingDelay = 1;
    float maxHealth = 0;
    Ref<Object> pitchingRoot, healthBarObject;
    Ref<ClippedSprite> healthFrontSprite, healthBackSprite;

    bool activate = false;
    float buildDelay = 0;
    float health = 0;
    /// The health that the bar last showed, and the drop from it.
    float currentHealth = 0, hitDamage = 0;
    float pitchingDelayTime = 0;
};
