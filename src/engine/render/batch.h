#pragma once

#include <span>
#include <utility>
#include <vector>

#include "engine/core/math.h"

/// Gathers triangles and hands them to GL in as few calls as their textures allow. Colours are premultiplied, so
/// additive drawing is only an alpha of zero and needs no change of state. Needs a current GL context.
class Batch {
public:
    struct Vertex {
        float x, y;  ///< In world space.
        float u, v;
        float r, g, b, a;
    };

    Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;
    ~Batch();

    /// Sets the part of the world that fills the viewport, and how far colours fade to grey (0 to 1).
    void SetView(const Rect& world, float grey);
    /// `opaque` spares the blending, which matters to a software rasteriser.
    void AddConvex(unsigned texture, bool opaque, std::span<const Vertex> corners);
    void Flush();
    /// The draw calls since this was last asked.
    int TakeDrawCalls() { return std::exchange(drawCalls_, 0); }

private:
    unsigned plainProgram_;
    unsigned greyProgram_;
    unsigned texture_ = 0;
    bool opaque_ = false;
    std::vector<Vertex> triangles_;
    int drawCalls_ = 0;
};
