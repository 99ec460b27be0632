#pragma once

#include "presentation/ui/game_ui_base.h"

/// The dialogue before the airborne king's stage.
class UIAirborneCinema : public GameUIBase {
public:
    void HeroWaitMessage();
};
