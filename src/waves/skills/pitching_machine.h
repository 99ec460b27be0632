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
    /// Shows the health on the bar: the back eases down to the front after a drop and the bar hides two seconds after
    /// the last one. As the health drains every frame, the back stays one frame's drain behind and the bar stays up.
    void UpdateHealthBar();

    Ref<Animator> pitchingAnimator;
    /// Seconds between pitches.
    float pitchingDelay = 1;
    float maxHealth = 0;
    Ref<Object> pitchingRoot, healthBarObject;
    Ref<ClippedSprite> healthFrontSprite, healthBackSprite;

    bool activate = false;
    float buildDelay = 0;
    /// Its landing has been shown.
    bool spawn = false;
    float health = 0;
    /// The health that the bar last showed, and the drop from it.
    float currentHealth = 0, hitDamage = 0;
    /// Seconds left that the bar stays up, and of the back's ease down to the front.
    float delayTime = 0, hitDelayTime = 0;
    float pitchingDelayTime = 0;
};
