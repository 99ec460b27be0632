#pragma once

#include "engine/scene/component.h"

class TutorialStageEventComponent;

/// Hears the clip events of the intro's actors: it plays their sounds and passes the rest on to the scene.
class StageAniEventComponent : public Component {
public:
    void Describe(Schema& schema) override;

    /// Type 0 is the doctor, who has footsteps of his own.
    void OnStepSoundEvent(int type);
    void OnHelpEvent();
    void OnDoctorAttackWaitEvent();
    void OnCitizenFalldownSoundEvent();
    void OnCitizenDropSoundEvent();
    void OnDoctorSmileEvent();
    void OnDoctorEscapeSmileEvent();
    void OnFollowRedCar();

private:
    Ref<TutorialStageEventComponent> tutorialStageComponent;
    int stepDoctorSoundCount = 0, stepSoundCount = 0;
};
