#pragma once

#include <memory>
#include <optional>

#include "engine/core/current.h"
#include "engine/core/delegate.h"
#include "engine/render/display.h"
#include "engine/render/draw_list.h"
#include "engine/render/font_set.h"
#include "engine/render/pixel_tally.h"

class Camera;

/// Turns the scene into pictures. Until a display is opened it touches neither SDL nor GL, and still knows every
/// picture's size and can lay out text.
///
///     graphics.Open({.title = "Game"});
///     while (playing) { /* ticks */ graphics.Draw(fraction); graphics.GetDisplay().Present(); }
class Graphics : public Current<Graphics> {
public:
    Graphics();
    ~Graphics();

    /// Replaces any display that is open. Throws DisplayError.
    void Open(const DisplayOptions& options);
    bool IsOpen() const { return device_ != nullptr; }
    /// Opens an offscreen display if there is none, as do the calls that draw.
    Display& GetDisplay();

    /// The size that an offscreen display will have, and that stands for the window's until one is open.
    void SetOffscreenSize(glm::ivec2 size) { offscreenSize_ = size; }
    /// The window's shape in screen units; it maps mouse and touch positions to the screen and back, with or without
    /// a window.
    ScreenShape Shape() const;

    /// Draws the scene `tickFraction` of the way from the tick before last (0) to the last tick (1). A picture drawn
    /// small may show at full size for its first frame or two, while its smaller copy is made.
    void Draw(float tickFraction = 1);
    /// Walks the scene and gathers its picture as `Draw` does, but hands GL nothing that paints, so that it may run
    /// while the picture before is still being painted, before that one is shown. `HandOver` then hands it all over.
    void Gather(float tickFraction = 1);
    /// Hands the picture that `Gather` made to GL, and lets the rasteriser start on it.
    void HandOver();
    /// Draws the scene as it is meant to look, every picture at its settled size, and reads it back.
    Bitmap Capture(float tickFraction = 1);
    /// Steady, a picture drawn small shows its rough stand-in for the same frames whatever the machine's load, so that
    /// one run of frames always gives the same pictures; the frame in which its smaller copy is due may then wait for
    /// it. For the driver and the tests: a player would rather see a stand-in a frame longer than wait for its copy.
    void SetSteady(bool steady) { steady_ = steady; }
    /// Draws as `Draw` does, and counts what covered how many pixels: by camera and picture as the renderers drew it,
    /// whether or not it was painted, and what the frame really painted, into the window and into kept scenery.
    PixelTally Tally(float tickFraction = 1);
    /// Covers the whole picture with that one picture, stretched and opaque, and nothing else: the least that a frame
    /// can cost, which a frame's cost is measured against.
    void Fill(const Picture& picture);
    /// False if the file can't be written.
    bool SavePng(const std::filesystem::path& file);
    /// Of the last picture that was drawn.
    int DrawCalls() const { return drawCalls_; }
    /// What the last picture cost the calling thread, in milliseconds: walking the scene and gathering its triangles,
    /// then handing them to GL. What GL then takes to paint them is not in either.
    struct Cost {
        double gather = 0, handOver = 0;
    };
    Cost LastCost() const { return cost_; }
    /// Of the last picture: how much of the screen its still scenery was painted over, from 0 (all of it was as kept
    /// from the picture before) to 1 (drawn afresh).
    float SceneryRepainted() const;

    /// Draws the interface, after every camera. Its view is centred on the origin and 2 units high.
    void SetOverlay(Delegate<void(Painter&)> overlay) { overlay_ = std::move(overlay); }

    const PictureLibrary& Pictures();
    FontSet& Fonts() { return fonts_; }

    /// The engine calls it before each tick. It does nothing unless pictures are being drawn between ticks.
    void RememberPoses();

private:
    friend class Camera;
    struct Device;

    void Paint(float tickFraction, bool patient);
    /// Everything of `Paint` up to handing the picture over.
    void GatherPicture(float tickFraction, bool patient);
    struct Pixels {
        glm::ivec2 least, size;  ///< From the bottom left of the window.
    };

    /// Confines drawing to that part of the picture, and gives where that is.
    Pixels SetViewport(const Rect& part);
    void DrawOverlay(float tickFraction);
    void DrawCamera(const Camera& camera, float tickFraction);

    std::optional<PictureLibrary> pictures_;
    FontSet fonts_;
    std::vector<Ref<Camera>> cameras_;  ///< The enabled ones.
    DrawList drawList_;
    Delegate<void(Painter&)> overlay_;
    std::unique_ptr<Device> device_;
    glm::ivec2 offscreenSize_{kScreenSize};
    bool interpolating_ = false;
    bool steady_ = false;
    /// The tick after which `drawList_` was last gathered.
    int64_t gatheredAfter_ = -1;
    int drawCalls_ = 0;
    Cost cost_;
    PixelTally* tally_ = nullptr;  ///< While a frame is being counted.
};
