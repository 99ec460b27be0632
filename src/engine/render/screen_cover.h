#pragma once

#include "engine/scene/component.h"

/// Keeps a backdrop of the world, drawn to fill a 16:9 view about its object, filling the view at every shape: it
/// scales its object evenly, from its own scale on a 16:9 screen, as much as the window is wider or taller than that.
/// What stands on the backdrop grows with it.
class ScreenCover : public Component {
public:
    void Describe(Schema& schema) override {}
    void OnCreate() override;
    void OnEnable() override { Apply(); }
    void OnAfterFrame() override { Apply(); }

private:
    void Apply();

    Vec3 scale_{1};
};
