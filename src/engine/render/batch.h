#pragma once

#include <functional>
#include <optional>
#include <span>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/math.h"

class PixelTally;

/// Gathers triangles, and what else a picture is drawn with, and hands them to GL in as few calls as their textures
/// allow. Nothing reaches GL before `Submit` or `HandOver`, so that pictures may be uploaded to a texture while a
/// picture is being painted: a software rasteriser would otherwise have to finish everything drawn so far before each
/// upload. Colours
/// are premultiplied, so additive drawing is only an alpha of zero and needs no change of state. Needs a current GL
/// context.
class Batch {
public:
    struct Vertex {
        float x, y;  ///< In world space.
        float u, v;
        float r, g, b, a;
    };

    /// Triangles that share a texture.
    struct Run {
        unsigned texture;
        bool opaque;
        size_t first, count;  ///< Of the vertices.
    };
    /// Triangles taken out of the batch, to be looked at and perhaps gathered again.
    struct Stretch {
        std::vector<Run> runs;
        std::vector<Vertex> vertices;
    };
    /// Where the gathering stands.
    struct Mark {
        size_t commands, vertices;
    };

    Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;
    ~Batch();

    /// A picture of the window's size to draw into in place of the window; 0 for the window.
    void SetTarget(unsigned framebuffer);
    /// In window pixels from the bottom left; the scissor follows it.
    void SetViewport(glm::ivec2 least, glm::ivec2 size);
    void SetScissor(bool on);
    /// Narrows the scissor to part of the viewport, until the next viewport.
    void SetScissorRect(glm::ivec2 least, glm::ivec2 size);
    void Clear(Color color);
    /// That colour as far faded to grey (0 to 1) as the view's fade leaves what is drawn.
    static Color Greyed(Color color, float grey);
    /// Sets the part of the world that fills the viewport, and how far colours fade to grey (0 to 1). Upside down, it
    /// draws into a target as the window shows: rows count from the top in the window, from the bottom in a texture.
    void SetView(const Rect& world, float grey, bool upsideDown = false);
    /// `opaque` spares the blending, which matters to a software rasteriser.
    void AddConvex(unsigned texture, bool opaque, std::span<const Vertex> corners);
    /// Triangles as `Take` gave them, `first` to before `end` of its runs.
    void Add(const Stretch& stretch, size_t first, size_t end);
    /// Ends the run of triangles that share a texture.
    void Flush();
    /// Ends the current run too, so that what follows can be told apart.
    Mark Here();
    /// Takes out all that was gathered since the mark, which must be triangles only.
    Stretch Take(Mark since);
    /// Hands everything gathered to GL, in order. Not while held.
    void Submit();
    /// Hands everything gathered so far to GL and has it painted at once, so that a software rasteriser paints it
    /// while the rest of the picture is gathered. Drawing goes on in the viewport and view that were set last. Held, it
    /// only notes the place, and the painting starts there once the batch is released.
    void HandOver();
    /// Until `Release`, nothing that was gathered reaches GL, nor does any hand-over: the picture before may still be
    /// being painted into the window, and has to be shown first.
    void Hold() { held_ = true; }
    bool Held() const { return held_; }
    /// Hands everything gathered while held to GL, in order, and has the rasteriser start wherever a hand-over fell.
    void Release();
    /// Called first thing in each `Submit`, for what has to reach GL before the triangles.
    void SetBeforeSubmit(std::function<void()> work) { beforeSubmit_ = std::move(work); }
    /// Counts the pixels that each `Submit` paints into the tally, by where they go, until it is set to none.
    void SetTally(PixelTally* tally) { tally_ = tally; }
    /// The draw calls since this was last asked.
    int TakeDrawCalls() { return std::exchange(drawCalls_, 0); }
    /// Goes up with each `Submit`, which makes every mark void.
    int Submissions() const { return submissions_; }

private:
    struct Target {
        unsigned framebuffer;
    };
    struct Viewport {
        glm::ivec2 least, size;
    };
    struct ScissorRect {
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
    /// Where a held batch was handed over.
    struct Start {};
    using Command = std::variant<Target, Viewport, ScissorRect, Scissor, Fill, View, Run, Start>;

    /// Tallies the pixels that those triangles cover within `area`, through that viewport and view.
    void Count(size_t first, size_t count, bool opaque, bool toWindow, const Rect& area, glm::ivec2 least,
               glm::ivec2 size, Vec4 view) const;

    /// The window's own, which need not be 0.
    unsigned windowFramebuffer_ = 0;
    unsigned plainProgram_;
    unsigned greyProgram_;
    unsigned texture_ = 0;
    bool opaque_ = false;
    std::vector<Vertex> triangles_;
    /// Where the triangles not yet in a command begin.
    size_t pending_ = 0;
    std::vector<Command> commands_;
    /// The last of each that was set, which go on after a hand-over.
    std::optional<Viewport> viewport_;
    std::optional<Scissor> scissor_;
    std::optional<View> view_;
    std::function<void()> beforeSubmit_;
    int drawCalls_ = 0;
    int submissions_ = 0;
    bool held_ = false;
    PixelTally* tally_ = nullptr;
};
