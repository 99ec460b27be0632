#pragma once

#include "engine/render/draw_context.h"
#include "engine/scene/component.h"

/// A component that has a say in how its object, and everything below it, is drawn: a panel, a widget, a group.
class DrawScope : public Component {
public:
    DrawScope() { AddWalkMark(kDrawScopeMark); }

    /// Called for every picture that is drawn, parents first, enabled or not. It must not change the scene.
    virtual void ModifyContext(DrawContext& context) const {}
};
