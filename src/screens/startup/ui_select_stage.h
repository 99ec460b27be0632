#pragma once

#include "presentation/ui/game_ui_base.h"
#include "presentation/ui/gui_prefab_name.h"

/// A city's path of stages.
class UISelectStage : public GameUIBase {
public:
    bool moveNextLevel = false;
    /// Where the chosen stage's button is on the screen, in UI units.
    Vec3 GetStagePosition();

    /// The screen that its back button returns to.
    GUIPrefabName fromUI = GUIPrefabName::UIMainLobby;
};
