#pragma once

#include "engine/ui/ui_element.h"
#include "presentation/ui/game_ui_base.h"

/// A name and a text that float beside the widget that asked for them.
class UITooltipPopup : public GameUIBase {
public:
    void Describe(Schema& schema) override;
    void Initialize() override {}
    void Dispose() override {}

    /// `depth` is that of the target's panel; the size and offset are in UI units.
    void Set(const Object* target, Pivot pivot, Vec2 size, Vec2 offset, int depth, std::string_view tooltipName,
             std::string_view tooltipText);
    void OnClosePopup();
};
