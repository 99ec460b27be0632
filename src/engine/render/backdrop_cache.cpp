#include "engine/render/backdrop_cache.h"

#include <GLES2/gl2.h>

#include <cstring>
#include <limits>

#include "engine/render/display.h"
#include "engine/render/draw_list.h"

namespace {

/// Scenery that moved within this many frames counts as moving, and is kept out of the picture if it can be.
constexpr int64_t kSettleFrames = 30;
/// Past this many separate parts to paint again, or this share of the viewport, the whole of it is painted again.
constexpr size_t kMostParts = 4;
constexpr float kMostRepaintedShare = 0.5f;
constexpr int kTile = 64;  // Pixels.
/// Frames in a row with the camera still before the picture is kept: one that shakes stands still for a frame now and
/// then, and keeping the picture then would only cost a copy more.
constexpr int kStillFramesBeforeKeeping = 2;

using PixelRect = Rect;

constexpr GLenum kBgra = 0x80E1;

bool BgraTextures() {
    const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    return extensions && std::string_view(extensions).find("GL_EXT_texture_format_BGRA8888") != std::string_view::npos;
}

PixelRect Union(const PixelRect& a, const PixelRect& b) {
    if (a.width <= 0 || a.height <= 0) return b;
    if (b.width <= 0 || b.height <= 0) return a;
    return Rect::Between(glm::min(a.Min(), b.Min()), glm::max(a.Max(), b.Max()));
}

float Area(const PixelRect& rect) {
    return std::max(rect.width, 0.0f) * std::max(rect.height, 0.0f);
}

/// The setting with its fade left out.
BackdropCache::Setting Unfaded(BackdropCache::Setting setting) {
    setting.grey = 0;
    return setting;
}

bool SameRun(const Batch::Run& a, const Batch::Run& b, size_t aFrom, size_t bFrom) {
    return a.texture == b.texture && a.opaque == b.opaque && a.count == b.count && a.first - aFrom == b.first - bFrom;
}

}  // namespace

/// A texture the size of the window that can be drawn into.
struct BackdropCache::Target {
    explicit Target(glm::ivec2 size) : size(size) {
        glGenTextures(1, &texture);
        glBindTexture(GL_TEXTURE_2D, texture);
        // Drawn back pixel for pixel, which nearest sampling does exactly.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        // In the window's own layout of channels, a software rasteriser takes the same path as for the window.
        const GLenum format = BgraTextures() ? kBgra : GL_RGBA;
        glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), size.x, size.y, 0, format, GL_UNSIGNED_BYTE,
                     nullptr);
        GLint window = 0;
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &window);
        glGenFramebuffers(1, &framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
        complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
        glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(window));
    }
    Target(const Target&) = delete;
    Target& operator=(const Target&) = delete;
    ~Target() {
        glDeleteFramebuffers(1, &framebuffer);
        glDeleteTextures(1, &texture);
    }

    glm::ivec2 size;
    GLuint texture = 0, framebuffer = 0;
    bool complete = false;  ///< A driver may refuse to draw into a texture; then everything is drawn afresh.
};

BackdropCache::BackdropCache() = default;
BackdropCache::~BackdropCache() = default;

void BackdropCache::Draw(Batch& batch, Painter& painter, const Setting& setting,
                         std::span<const DrawList::Item* const> items, float jump) {
    size_t backdrop = 0;
    while (backdrop < items.size() && items[backdrop]->context.backdrop) ++backdrop;
    // A camera that moves changes every pixel: the kept picture would only be one more layer to paint.
    const Setting last = std::exchange(setting_, setting);
    stillFrames_ = Unfaded(last) == Unfaded(setting) ? stillFrames_ + 1 : 0;
    fadeStillFrames_ = last.grey == setting.grey ? fadeStillFrames_ + 1 : 0;
    // A fade that deepens every frame is put on as the kept picture is copied; one that stands still goes into it.
    const float baked = fadeStillFrames_ >= kStillFramesBeforeKeeping ? setting.grey : 0;
    if (stillFrames_ < kStillFramesBeforeKeeping || backdrop == 0) {
        Forget();
        return DrawAfresh(batch, painter, items, jump);
    }
    if (!target_ || target_->size != setting.window) {
        target_ = std::make_unique<Target>(setting.window);
        Forget();
    }
    if (!target_->complete) return DrawAfresh(batch, painter, items, jump);

    // Set for what goes to the window if the atlas fills up and hands everything over in mid-backdrop.
    batch.SetView(setting.view, setting.grey);
    const int submissions = batch.Submissions();
    std::vector<Batch::Mark> marks;
    for (size_t item = 0; item < backdrop; ++item) {
        marks.push_back(batch.Here());
        DrawList::Draw(painter, items, item, jump);
    }
    marks.push_back(batch.Here());
    if (batch.Submissions() != submissions) {
        // Part of the backdrop has been drawn straight into the window, with a page of pictures that is gone now.
        Forget();
        repainted_ = 1;
        batch.Clear(Batch::Greyed(setting.clear, setting.grey));
        batch.SetView(setting.view, setting.grey);
        DrawList::Draw(painter, items, jump);
        return;
    }
    const Batch::Mark start = marks.front();
    Batch::Stretch stretch = batch.Take(start);
    for (Batch::Mark& mark : marks) mark = {mark.commands - start.commands, mark.vertices - start.vertices};

    ++frame_;
    const bool matched = marks.size() == lastMarks_.size() && changed_.size() == backdrop;
    if (!matched) changed_.assign(backdrop, std::numeric_limits<int64_t>::min() / 2);
    const std::vector<bool> changed = Compare(stretch, marks);
    for (size_t item = 0; item < backdrop; ++item) {
        if (changed[item] && matched) changed_[item] = frame_;
    }
    const auto moving = [&](size_t item) { return frame_ - changed_[item] < kSettleFrames; };
    size_t cut = backdrop;
    while (cut > 0 && moving(cut - 1)) --cut;
    // Many pieces that move among still ones would have to be painted again every frame, each with all that lies under
    // it: past a few, the kept picture ends before the first of them.
    size_t inside = 0, firstMoving = cut;
    for (size_t item = 0; item < cut; ++item) {
        if (!moving(item)) continue;
        firstMoving = std::min(firstMoving, item);
        ++inside;
    }
    if (inside > kMostParts) cut = firstMoving;

    if (cut > 0) {
        std::vector<PixelRect> parts;
        if (!kept_ || cut != cut_ || !matched || baked != keptGrey_) {
            parts.push_back(Rect::Between(setting.least, setting.least + setting.size));
        } else {
            for (size_t item = 0; item < cut; ++item) {
                if (changed[item]) parts.push_back(Covered(stretch, marks, item));
            }
        }
        keptGrey_ = baked;
        Repaint(batch, stretch, marks, cut, std::move(parts));
        DrawKept(batch, baked == setting.grey ? 0 : setting.grey);
        batch.SetView(setting.view, setting.grey);
    } else {
        repainted_ = 1;
        batch.Clear(Batch::Greyed(setting.clear, setting.grey));
        batch.SetView(setting.view, setting.grey);
    }
    kept_ = cut > 0;
    cut_ = cut;
    batch.Add(stretch, marks[cut].commands, marks[backdrop].commands);
    // Most of the picture's pixels, painted while the actors are gathered.
    batch.HandOver();
    DrawList::Draw(painter, items.subspan(backdrop), jump);
    last_ = std::move(stretch);
    lastMarks_ = std::move(marks);
}

void BackdropCache::Forget() {
    kept_ = false;
    last_ = {};
    lastMarks_.clear();
    changed_.clear();
}

void BackdropCache::DrawAfresh(Batch& batch, Painter& painter, std::span<const DrawList::Item* const> items,
                               float jump) {
    repainted_ = 1;
    batch.Clear(Batch::Greyed(setting_.clear, setting_.grey));
    batch.SetView(setting_.view, setting_.grey);
    DrawList::Draw(painter, items, jump);
}

std::vector<bool> BackdropCache::Compare(const Batch::Stretch& now, const std::vector<Batch::Mark>& marks) const {
    const size_t items = marks.size() - 1;
    std::vector<bool> changed(items, true);
    if (marks.size() != lastMarks_.size()) return changed;
    for (size_t item = 0; item < items; ++item) {
        const Batch::Mark &from = marks[item], &to = marks[item + 1];
        const Batch::Mark &lastFrom = lastMarks_[item], &lastTo = lastMarks_[item + 1];
        if (to.commands - from.commands != lastTo.commands - lastFrom.commands ||
            to.vertices - from.vertices != lastTo.vertices - lastFrom.vertices) {
            continue;
        }
        bool same = true;
        for (size_t run = 0; run < to.commands - from.commands && same; ++run) {
            same = SameRun(now.runs[from.commands + run], last_.runs[lastFrom.commands + run], from.vertices,
                           lastFrom.vertices);
        }
        const size_t bytes = sizeof(Batch::Vertex) * (to.vertices - from.vertices);
        changed[item] = !same || (bytes > 0 && std::memcmp(&now.vertices[from.vertices],
                                                           &last_.vertices[lastFrom.vertices], bytes) != 0);
    }
    return changed;
}

BackdropCache::PixelRect BackdropCache::Covered(const Batch::Stretch& now, const std::vector<Batch::Mark>& marks,
                                                size_t item) const {
    Vec2 least(std::numeric_limits<float>::max()), most(std::numeric_limits<float>::lowest());
    const auto cover = [&](const std::vector<Batch::Vertex>& vertices, size_t from, size_t to) {
        for (size_t vertex = from; vertex < to; ++vertex) {
            const Vec2 at(vertices[vertex].x, vertices[vertex].y);
            least = glm::min(least, at);
            most = glm::max(most, at);
        }
    };
    cover(now.vertices, marks[item].vertices, marks[item + 1].vertices);
    cover(last_.vertices, lastMarks_[item].vertices, lastMarks_[item + 1].vertices);
    if (least.x > most.x) return {};
    // From the world to window pixels, a pixel wider all round for what filtering and rounding reach.
    const Rect& view = setting_.view;
    const Vec2 scale = Vec2(setting_.size) / view.Size();
    const Vec2 low = glm::floor(Vec2(setting_.least) + (least - view.Min()) * scale) - 1.0f;
    const Vec2 high = glm::ceil(Vec2(setting_.least) + (most - view.Min()) * scale) + 1.0f;
    const Vec2 viewportLow(setting_.least), viewportHigh(setting_.least + setting_.size);
    return Rect::Between(glm::clamp(low, viewportLow, viewportHigh), glm::clamp(high, viewportLow, viewportHigh));
}

void BackdropCache::Repaint(Batch& batch, const Batch::Stretch& stretch, const std::vector<Batch::Mark>& marks,
                            size_t cut, std::vector<PixelRect> parts) {
    // Overlapping parts are painted as one, and too many as one around them all.
    for (bool merged = true; merged;) {
        merged = false;
        for (size_t a = 0; a < parts.size() && !merged; ++a) {
            for (size_t b = a + 1; b < parts.size() && !merged; ++b) {
                if (!parts[a].Overlaps(parts[b])) continue;
                parts[a] = Union(parts[a], parts[b]);
                parts.erase(parts.begin() + static_cast<ptrdiff_t>(b));
                merged = true;
            }
        }
    }
    std::erase_if(parts, [](const PixelRect& part) { return Area(part) <= 0; });
    float area = 0;
    for (const PixelRect& part : parts) area += Area(part);
    if (parts.size() > kMostParts || area > kMostRepaintedShare * setting_.size.x * setting_.size.y) {
        parts = {Rect::Between(setting_.least, setting_.least + setting_.size)};
        area = Area(parts.front());
    }
    repainted_ = std::min(1.0f, area / static_cast<float>(setting_.size.x * setting_.size.y));
    if (parts.empty()) return;

    // Drawn upside down, the target is rasterised exactly as the window is, which counts its rows from the top.
    const auto flip = [&](glm::ivec2 least, glm::ivec2 size) {
        return glm::ivec2(least.x, target_->size.y - least.y - size.y);
    };
    batch.SetTarget(target_->framebuffer);
    batch.SetViewport(flip(setting_.least, setting_.size), setting_.size);
    for (const PixelRect& part : parts) {
        // In whole tiles of the rasteriser, which paints a tile that is cut by the scissor in another way.
        const glm::ivec2 least = flip(part.Min(), part.Size()), most = least + glm::ivec2(part.Size());
        const glm::ivec2 low = glm::max(least / kTile * kTile, flip(setting_.least, setting_.size));
        const glm::ivec2 high =
            glm::min((most + kTile - 1) / kTile * kTile, flip(setting_.least, setting_.size) + setting_.size);
        batch.SetScissorRect(low, high - low);
        batch.Clear(Batch::Greyed(setting_.clear, keptGrey_));
        batch.SetView(setting_.view, keptGrey_, true);
        batch.Add(stretch, 0, marks[cut].commands);
    }
    batch.SetTarget(0);
    batch.SetViewport(setting_.least, setting_.size);
}

void BackdropCache::DrawKept(Batch& batch, float grey) const {
    // Pixel for pixel: the unit square fills the viewport, and its texture is the part of the target behind it, which
    // is upside down.
    batch.SetView({0, 0, 1, 1}, grey);
    const Vec2 window(target_->size);
    const Vec2 low = Vec2(setting_.least.x, window.y - setting_.least.y) / window;
    const Vec2 high = Vec2(setting_.least.x + setting_.size.x, window.y - setting_.least.y - setting_.size.y) / window;
    const Batch::Vertex corners[] = {{0, 0, low.x, low.y, 1, 1, 1, 1},
                                     {1, 0, high.x, low.y, 1, 1, 1, 1},
                                     {1, 1, high.x, high.y, 1, 1, 1, 1},
                                     {0, 1, low.x, high.y, 1, 1, 1, 1}};
    batch.AddConvex(target_->texture, true, corners);
    batch.Flush();
}
