#pragma once

#include "presentation/ui/game_ui_base.h"

/// Asks whether to leave the game. The back key opens it anywhere; the stage's HUD holds a run while it is open.
class UIQuitPopup : public GameUIBase {
public:
    void Describe(Schema& schema) override;
    void Initialize() override;
    void Dispose() override {}

    void OnMessageYesClick();
    void OnMessageNoClick();
    void OnReleaseMessagePopup() { CloseSelf(); }

    Ref<Object> MessagePopupObject;

private:
    void SetButtonsTouchable(bool touchable);
};
