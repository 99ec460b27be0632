/*
 * Makes a picture in two halves: `GatherPicture` walks the scene and fills the batch, then the
 * batch is handed over and the atlas ends its frame. `Paint` runs both for `Draw`, `Capture` and
 * `Tally`, while `Gather` and `HandOver` split them and hold the batch in between. All cameras
 * draw from one sorted draw list, and the overlay comes after them. `RememberPoses` stores poses
 * before a tick, and later pictures are interpolated from those.
 */
#include "engine/render/graphics.h"

#include <GLES2/gl2.h>
#include <stb_image_write.h>

#include <chrono>

#include "engine/render/backdrop_cache.h"
#include "engine/render/camera.h"
#include "engine/render/grayscale_effect.h"
#include "engine/render/painter.h"

namespace {

// With a camera of size 5, a move of more than 1.5 units is not interpolated.
constexpr float kJump = 0.3f;  // Of a camera's size: anything that moves further in one tick was put there.

float GreyStrength(const Camera& camera) {
    const Ref<GrayscaleEffect> effect = camera.GetComponent<GrayscaleEffect>();
    return effect && effect->IsEnabled() ? Clamp01(effect->strength) : 0;
}

double MillisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

/// What needs the GL context, declared after it so as to go before it.
struct Graphics::Device {
    Device(const DisplayOptions& options, const PictureLibrary& pictures, FontSet& fonts)
        : display(options), atlas(batch, pictures, fonts) {}

    Display display;
    Batch batch;
    // Built from the batch, so it has to be declared after it.
    Atlas atlas;
    BackdropCache backdrop;
};

Graphics::Graphics() = default;
Graphics::~Graphics() = default;

void Graphics::Open(const DisplayOptions& options) {
    // Without this the new device would be built while the old one, with its window and context,
    // was still there.
    device_.reset();
    device_ = std::make_unique<Device>(options, Pictures(), fonts_);
    if (const Picture* icon = Picture::Find(options.icon)) device_->display.SetIcon(Pictures().Load(*icon));
}

Display& Graphics::GetDisplay() {
    if (!device_) Open({.size = offscreenSize_, .vsync = false, .offscreen = true});
    return device_->display;
}

ScreenShape Graphics::Shape() const {
    return ScreenShape(device_ ? device_->display.WindowSize() : offscreenSize_);
}

void Graphics::Draw(float tickFraction) {
    Paint(tickFraction, false);
}

Bitmap Graphics::Capture(float tickFraction) {
    Paint(tickFraction, true);
    return device_->display.ReadPixels();
}

void Graphics::Gather(float tickFraction) {
    GetDisplay();
    // Comes before anything is gathered, as even the first clear goes through the batch;
    // `HandOver` releases it.
    device_->batch.Hold();
    GatherPicture(tickFraction, false);
}

// Needs a `Gather` before it, which also makes sure that there is a device.
void Graphics::HandOver() {
    const auto start = std::chrono::steady_clock::now();
    device_->batch.Release();
    device_->atlas.EndFrame();
    device_->display.HandOver();
    cost_.handOver = MillisecondsSince(start);
    drawCalls_ = device_->batch.TakeDrawCalls();
}

void Graphics::Paint(float tickFraction, bool patient) {
    GetDisplay();
    GatherPicture(tickFraction, patient);
    const auto handOver = std::chrono::steady_clock::now();
    // Leaves the last scope, so that what is counted during the submission isn't put down to the
    // interface.
    if (tally_) tally_->SetScope("");
    device_->batch.Submit();
    device_->atlas.EndFrame();
    cost_.handOver = MillisecondsSince(handOver);
    drawCalls_ = device_->batch.TakeDrawCalls();
}

void Graphics::GatherPicture(float tickFraction, bool patient) {
    const auto start = std::chrono::steady_clock::now();
    device_->atlas.SetPatient(patient);
    device_->atlas.SetSteady(steady_);
    // Stays set once a picture has been asked for between ticks; until then `RememberPoses` costs
    // nothing.
    interpolating_ |= tickFraction < 1;
    drawList_.Gather();
    gatheredAfter_ = Clock::Ticks();
    drawList_.Sort();
    // Cameras of higher depth paint over lower ones, and those of equal depth keep their order.
    std::stable_sort(cameras_.begin(), cameras_.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });

    Batch& batch = device_->batch;
    // Where the first camera covers the whole window, it clears it itself.
    const bool covered = !cameras_.empty() && cameras_.front()->clear && cameras_.front()->viewport == Rect{0, 0, 1, 1};
    if (!covered) {
        // The scissor would confine the clear to a part of the window, so it is off here, and on
        // again below so that each camera clears only its own viewport.
        batch.SetScissor(false);
        batch.Clear(Color::Grey(0));
    }
    batch.SetScissor(true);
    for (const Camera* camera : cameras_) DrawCamera(*camera, Clamp01(tickFraction));
    DrawOverlay(Clamp01(tickFraction));
    cost_.gather = MillisecondsSince(start);
}

PixelTally Graphics::Tally(float tickFraction) {
    PixelTally tally;
    GetDisplay();
    tally_ = &tally;
    device_->batch.SetTally(&tally);
    Paint(tickFraction, false);
    device_->batch.SetTally(nullptr);
    // The tally is a local, so neither the batch nor this object may keep a pointer to it after
    // the return.
    tally_ = nullptr;
    return tally;
}

// Doesn't walk the scene and leaves `cost_` alone, so `LastCost` still speaks of the last scene
// drawn.
void Graphics::Fill(const Picture& picture) {
    GetDisplay();
    const glm::ivec2 size = SetViewport({0, 0, 1, 1}).size;
    const Rect view = Rect::Around({0, 0}, 2.0f * Shape().Size() / kScreenSize.y);
    device_->batch.SetView(view, 0);
    Painter painter(device_->batch, device_->atlas, view, size.y, 1);
    painter.Begin({}, {});
    painter.DrawRect(picture, view, Color::Grey(1));
    device_->batch.Submit();
    device_->atlas.EndFrame();
    drawCalls_ = device_->batch.TakeDrawCalls();
}

float Graphics::SceneryRepainted() const {
    return device_ ? device_->backdrop.Repainted() : 1;
}

bool Graphics::SavePng(const std::filesystem::path& file) {
    const Bitmap picture = Capture();
    // Four channels a pixel; a stride of 0 tells the writer that the rows are packed.
    return stbi_write_png(file.c_str(), picture.columns, picture.rows, 4, picture.bytes.data(), 0) != 0;
}

const PictureLibrary& Graphics::Pictures() {
    return pictures_ ? *pictures_ : pictures_.emplace();
}

void Graphics::RememberPoses() {
    if (!interpolating_) return;
    // What was drawn after the last tick is still there, and nothing but a tick takes it away; what has moved since
    // is remembered where it was drawn, and so drawn on its way from there. Walking the scene again would only double
    // the walk of each frame.
    if (gatheredAfter_ != Clock::Ticks()) drawList_.Gather();
    gatheredAfter_ = Clock::Ticks();
    drawList_.RememberPoses();
    for (Camera* camera : cameras_) camera->history_.Remember(camera->Frame());
}

Graphics::Pixels Graphics::SetViewport(const Rect& part) {
    const Vec2 window = device_->display.PixelSize();
    const glm::ivec2 least = glm::round(part.Min() * window);
    // Never below zero; `DrawCamera` skips a viewport that comes out empty.
    const glm::ivec2 size = glm::max(glm::round(part.Size() * window), 0.0f);
    device_->batch.SetViewport(least, size);
    return {least, size};
}

void Graphics::DrawOverlay(float tickFraction) {
    const glm::ivec2 size = SetViewport({0, 0, 1, 1}).size;
    const Rect view = Rect::Around({0, 0}, 2.0f * Shape().Size() / kScreenSize.y);
    // No grey here, so the interface keeps its colours when a camera's picture is greyed.
    device_->batch.SetView(view, 0);
    Painter painter(device_->batch, device_->atlas, view, size.y, tickFraction);
    painter.SetTally(tally_);
    if (tally_) tally_->SetScope("interface: ");
    overlay_(painter);
    device_->batch.Flush();
}

void Graphics::DrawCamera(const Camera& camera, float tickFraction) {
    const auto [least, size] = SetViewport(camera.viewport);
    if (size.x <= 0 || size.y <= 0 || camera.size <= 0) return;

    const float grey = GreyStrength(camera);
    const float jump = kJump * camera.size;
    const Affine frame = camera.history_.Towards(camera.Frame(), tickFraction, jump);
    // The frame maps the square from -1 to 1 onto what the camera sees, so two opposite corners
    // give the view.
    const Rect view = Rect::Between(frame * Vec2(-1), frame * Vec2(1));
    Painter painter(device_->batch, device_->atlas, view, size.y, tickFraction);
    painter.SetTally(tally_);
    if (tally_) tally_->SetScope(camera.GetObject()->Name() + ": ");
    // Only a main camera that clears uses the kept scenery. The setting carries what that scenery
    // was painted with: view, grey, clear colour and pixels.
    if (camera.main && camera.clear) {
        const BackdropCache::Setting setting{.view = view,
                                             .grey = grey,
                                             .clear = *camera.clear,
                                             .least = least,
                                             .size = size,
                                             .window = device_->display.PixelSize()};
        device_->backdrop.Draw(device_->batch, painter, setting, drawList_.OnLayers(camera.layerMask), jump);
    } else {
        // The clear colour is greyed here by hand, as the view's grey is set only afterwards.
        if (camera.clear) device_->batch.Clear(Batch::Greyed(*camera.clear, grey));
        device_->batch.SetView(view, grey);
        drawList_.Draw(painter, camera.layerMask, jump);
    }
    // Ends this camera's drawing before the next one sets its own viewport and view.
    device_->batch.Flush();
}
