#pragma once

#include "engine/scene/template.h"
#include "presentation/ui/game_ui_base.h"

class UIEmergency;

/// The list of emergency stages.
class UIEmergencyPopup : public GameUIBase {
public:
    void Describe(Schema& schema) override;
    void Initialize() override;
    /// Kills every value tween of the game.
    void Dispose() override;

    void RefreshEmergencyList();
    void OnCloseClick();

    Template UIEmergencyPrefab;
    std::vector<Ref<UIEmergency>> emergencyList;
};
