#pragma once

#include "engine/ui/widget.h"

/// Keeps its object at a point of another widget's rectangle as that changes: the linked one, else the nearest widget
/// above, else the screen.
class Anchor : public Component {
public:
    void Describe(Schema& schema) override;
    void OnEnable() override { Apply(); }
    void OnAfterFrame() override { Apply(); }

private:
    void Apply();

    Ref<Widget> to_;
    Pivot side_ = Pivot::Center;
    Vec2 offset_{0};
    /// If given, the widget on this object also takes the other's size plus this.
    std::optional<Vec2> stretch_;
};
