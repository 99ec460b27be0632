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

private:
    /// Seconds between pitches.
    float pitchingDelay = 1;
    float maxHealth = 0;
    Ref<Object> pitchingRoot, healthBarObject;
    Ref<ClippedSprite> healthFrontSprite, healthBackSprite;

    bool activate = false;
    float buildDelay = 0;
    float health = 0;
    float pitchingDelayTime = 0;
};
