#pragma once

#include "data/main_root.h"
#include "zombies/walking/basic_zombie_component.h"

/// What the two bosses with a dialogue share: they hear when the fight starts and when it is lost, and laugh on cue.
class BossZombieComponent : public BasicZombieComponent {
public:
    enum class PatternState {
        StartMovingState,
        CinemaWaitState,
        CinemaSmileState,
        WaitState,
        SummonState,
        ThrowBallState,
        MovingState,
        StunState,
        AttackMovingState,
        AttackState,
        FailedState,
        DeathState,
        DoctorState,
        EscapeState,
    };

    /// Fades the entrance's music out, and has the fight begin a second later.
    static void StartFight();

    void OnFly(bool left) override {}

protected:
    void OnSetUp() override;
    bool CanLoseArm() const override { return false; }
    virtual void OnFightStarted() = 0;
    virtual void OnBatterDefeated() = 0;

    /// Ends the cued laugh, which plays in that state, during its last loop.
    void WatchLaugh(std::string_view state);
    /// Its x from the stage's camera.
    float StageX() const;

    PatternState patternState = PatternState::StartMovingState;
    int smileCount = 0;
    int createMonsterLine = 1;

private:
    void OnSceneEventChanged(SceneReason reason);
    void OnMainGameEventChanged(GameReason reason);
};
