#pragma once

#include <deque>

#include "engine/particles/particle_style.h"
#include "engine/render/renderer.h"

/// A ribbon along the way that its object has just come; docs/effects.md lists the template's fields.
/// Deactivating it, or a jump of the object, wipes it.
class Trail : public Renderer {
public:
    void Describe(Schema& schema) override;
    void OnDisable() override;
    void OnAfterFrame() override;
    void Draw(Painter& painter) override;

    void Clear() { points_.clear(); }
    /// Off, what is there fades away and nothing is added.
    void SetEmitting(bool emitting);

private:
    struct Point {
        Vec2 position;
        float age;  // seconds
    };

    float life_ = 0.3f;  // seconds
    float width_ = 1;
    Curve widthOverLife_{std::vector<Curve::Key>{{0, 1}, {1, 0}}};
    Fading fading_;
    bool emitting_ = true;
    float jump_ = 8;  // the object's units in a tick

    std::deque<Point> points_;  // newest first, in the world
};
