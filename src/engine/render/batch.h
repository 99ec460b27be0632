#pragma once

#include <span>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/math.h"

/// Gathers triangles, and what else a picture is drawn with, and hands them to GL in as few calls as their textures
/// allow. Nothing reaches GL before `Submit`, so that pictures may be uploaded to a texture while a picture is being
/// painted: a software rasteriser would otherwise have to finish everything drawn so far before each upload. Colours
/// are premultiplied, so additive drawing is only an alpha of zero and needs no change of state. Needs a current GL
/// context.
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

    /// In window pixels from the bottom left; the scissor follows it.
    void SetViewport(glm::ivec2 least, glm::ivec2 size);
    void SetScissor(bool on);
    void Clear(Color color);
    /// Sets the part of the world that fills the viewport, and how far colours fade to grey (0 to 1).
    void SetView(const Rect& world, float grey);
    /// `opaque` spares the blending, which matters to a software rasteriser.
    void AddConvex(unsigned texture, bool opaque, std::span<const Vertex> corners);
    /// Ends the run of triangles that share a texture.
    void Flush();
    /// Hands everything gathered to GL, in order.
    void Submit();
    /// The draw calls since this was last asked.
    int TakeDrawCalls() { return std::exchange(drawCalls_, 0); }

private:
    struct Viewport {
        glm::ivec2 least, size;
    };
    struct Scissor {
        bool on;
    };
    struct Fill {
        Color color;
    };
    struct View {
        unsigned program;
        Vec4 view;
        float grey;
    };
    struct Draw {
        unsigned texture;
        bool opaque;
        size_t first, count;
    };
    using Command = std::variant<Viewport, Scissor, Fill, View, Draw>;

    unsigned plainProgram_;
    unsigned greyProgram_;
    unsigned texture_ = 0;
    bool opaque_ = false;
    std::vector<Vertex> triangles_;
    /// Where the triangles not yet in a command begin.
    size_t pending_ = 0;
    std::vector<Command> commands_;
    int drawCalls_ = 0;
};
