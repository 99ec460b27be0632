#pragma once

#include "presentation/ui/game_ui_base.h"

/// Tells the player about the bus's fuel.
class UIFuelPopup : public GameUIBase {
public:
    void Describe(Schema& schema) override;
    void Initialize() override;
    void Dispose() override {}
    void OnCloseClick();
};
