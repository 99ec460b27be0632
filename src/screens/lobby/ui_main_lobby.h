#pragma once

#include "presentation/ui/game_ui_base.h"

/// The lobby.
class UIMainLobby : public GameUIBase {
public:
    void OnUndergroundClick();
};
