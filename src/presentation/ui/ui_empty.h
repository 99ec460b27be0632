#pragma once

#include "presentation/ui/game_ui_base.h"

/// A screen that only shows its template.
class UIEmpty : public GameUIBase {
public:
    void Initialize() override {}
    void Dispose() override {}
};
