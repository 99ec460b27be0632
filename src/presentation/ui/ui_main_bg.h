#pragma once

#include "presentation/ui/game_ui_base.h"

/// The backdrop behind the menus, whose picture other screens choose.
class UIMainBG : public GameUIBase {
public:
    void Initialize() override;
    void Dispose() override {}

    /// With `blend`, the new picture fades in over the plain back layer.
    void ChangeSprite(std::string_view spriteName, bool blend);
};
