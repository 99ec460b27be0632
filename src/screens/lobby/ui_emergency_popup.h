#pragma once

#include "presentation/ui/game_ui_base.h"

/// The list of emergency stages.
class UIEmergencyPopup : public GameUIBase {
public:
    void RefreshEmergencyList();
};
