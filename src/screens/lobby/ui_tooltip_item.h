#pragma once

#include "engine/ui/ui_element.h"

/// Gives the widget on its object a tooltip, which that widget's `onClick="OnOpenTooltip"` shows.
class UITooltipItem : public Component {
public:
    void Describe(Schema& schema) override;
    void OnOpenTooltip();

    Pivot tooltipPivot = Pivot::Center;
    /// Both in UI units.
    Vec2 tooltipOffset{0}, tooltipSize{0};
    std::string tooltipName, tooltipText;
    /// Unless 0, these localised texts stand in for the two above.
    int tooltipNameID = 0, tooltipTextID = 0;
};
