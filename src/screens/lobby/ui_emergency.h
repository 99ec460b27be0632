#pragma once

#include "engine/scene/template.h"
#include "presentation/ui/game_ui_base.h"

/// One entry of the emergency list. The first is live: starting its stage opens a window of one hour, and a clear
/// within it earns a reward. Only the window's start is saved; the entry knows of a clear by seeing the window end.
class UIEmergency : public GameUIBase {
public:
    enum class EmergencyState { NONE, OPEN, PLAY, CLEAR };

    void Describe(Schema& schema) override;
    void Initialize() override {}
    void Dispose() override {}
    void OnFrame() override;

    void Set(int index);
    void SetAchieveInfo();
    void OnEmergencyClick();
    void OnClaimClick();

    EmergencyState currentState = EmergencyState::NONE;
    Template rewardObject;
    Ref<Object> rewardParticle;

private:
    void ReadWindow();
    void EndWindow();

    /// Left of the window.
    double difTotalSeconds = 0;
    /// The window's countdown runs.
    bool updateTime = false;
};
