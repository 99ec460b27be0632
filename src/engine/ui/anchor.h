#pragma once

#include "engine/ui/widget.h"

/// Keeps its object at a point of another widget's rectangle as that changes: the linked one, else the nearest widget
/// above, else (or with `screen`) the screen. The screen's rectangle is the part of the window that edges and corners
/// keep to (`UIRoot::Anchored`), taken about the parent, so that a group that slides in carries its anchors along:
/// `<Anchor side="topLeft" offset="640 -360"/>` leaves a group where it was laid out on a 16:9 screen and carries it
/// to the top left corner of a wider or taller one. Stretched on the screen, a widget takes the whole window's size.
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
    /// The screen, even below another widget.
    bool screen_ = false;
    /// If given, the widget on this object also takes the other's size plus this.
    std::optional<Vec2> stretch_;
    /// A backdrop: its object is only scaled, evenly, from 1 at 16:9, until a widget of 1280 × 720 about it covers the
    /// whole window. It stays where it is put, so it may slide.
    bool cover_ = false;
};
