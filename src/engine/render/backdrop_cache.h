#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/render/batch.h"
#include "engine/render/draw_list.h"

class Painter;

/// Keeps the scenery at the back of the main camera's picture (the leading renderers marked `Backdrop`) as one opaque
/// picture of its own, so that while the camera stands still a frame covers the screen with it once, where the scenery
/// would cover it several times over. The scenery is painted every frame all the same, but only as far as gathering
/// its triangles: those that changed since the last frame mark the parts of the kept picture that are painted again,
/// and only there. Scenery at the front of the backdrop that keeps moving, such as drifting fog, is left out of the
/// kept picture and drawn with the actors. The kept picture is drawn as the window is, so pixels come out as drawn
/// afresh; a software rasteriser may still paint a tile that mixes kept and moving pictures by another path, and leave
/// the odd pixel there one step apart in one channel. While the grey fade deepens, the picture is kept in full colour
/// and faded as it is copied, which gives what fading each picture would, to a step of rounding in each channel; once
/// the fade stands still, the kept picture is faded itself and comes out as drawn afresh again.
/// Needs a current GL context.
class BackdropCache {
public:
    /// What the kept picture was drawn for; any change means drawing afresh.
    struct Setting {
        Rect view;                     ///< The world shown.
        float grey = 0;                ///< How far the picture is faded to grey, from 0 to 1.
        Color clear;                   ///< Before the fade.
        glm::ivec2 least{0}, size{0};  ///< The viewport, in window pixels.
        glm::ivec2 window{0};
        bool operator==(const Setting&) const = default;
    };

    BackdropCache();
    BackdropCache(const BackdropCache&) = delete;
    BackdropCache& operator=(const BackdropCache&) = delete;
    ~BackdropCache();

    /// Clears the viewport and draws the items, back to front, into the batch. The viewport must be set.
    void Draw(Batch& batch, Painter& painter, const Setting& setting, std::span<const DrawList::Item* const> items,
              float jump);
    /// In the last frame, how much of the viewport the scenery was painted over: 1 when drawn afresh, 0 when it was
    /// all as kept.
    float Repainted() const { return repainted_; }

private:
    struct Target;
    using PixelRect = Rect;  ///< In window pixels, with whole corners.

    void Forget();
    void DrawAfresh(Batch& batch, Painter& painter, std::span<const DrawList::Item* const> items, float jump);
    /// Which items of the backdrop changed since the last frame; all of them if they can't be matched.
    std::vector<bool> Compare(const Batch::Stretch& now, const std::vector<Batch::Mark>& marks) const;
    /// Around what the item covered in the last frame and covers now, in window pixels.
    PixelRect Covered(const Batch::Stretch& now, const std::vector<Batch::Mark>& marks, size_t item) const;
    /// Paints those parts of the kept picture again, with the first `cut` items.
    void Repaint(Batch& batch, const Batch::Stretch& stretch, const std::vector<Batch::Mark>& marks, size_t cut,
                 std::vector<PixelRect> parts);
    /// Copies the kept picture to the viewport, faded that much further to grey.
    void DrawKept(Batch& batch, float grey) const;

    std::unique_ptr<Target> target_;
    Setting setting_;
    bool kept_ = false;  ///< Whether the target holds the first `cut_` items as the last frame drew them.
    size_t cut_ = 0;
    float keptGrey_ = 0;  ///< The fade of the kept picture.
    /// The backdrop's triangles in the last frame, and where each item's begin.
    Batch::Stretch last_;
    std::vector<Batch::Mark> lastMarks_;
    /// The frame in which each item of the backdrop last changed.
    std::vector<int64_t> changed_;
    int64_t frame_ = 0;
    float repainted_ = 1;
    int stillFrames_ = 0;      ///< How many frames in a row had the setting of the one before, but for the fade.
    int fadeStillFrames_ = 0;  ///< How many frames in a row had the fade of the one before.
};
