#include "engine/render/atlas.h"

#include <GLES2/gl2.h>
#include <stb_image_resize.h>
#include <stb_rect_pack.h>

#include <atomic>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <optional>

#include "engine/core/worker.h"
#include "engine/render/batch.h"

namespace {

constexpr glm::ivec2 kPageSize{4096, 3072};  // Texels: 48 MiB.
constexpr int kLargestSharedArea = 480'000;  // Texels.
constexpr int kLargestSharedSide = 2040;     // Texels.
constexpr int kIdleFrames = 180;             // How long a large picture outlives its last use.
constexpr uint64_t kStandIn = 0x80;          // Added to the halvings in a key.
constexpr int kStandInFrames = 2;            // How many frames a steady atlas shows a stand-in for.

GLuint MakeTexture(glm::ivec2 size) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    return texture;
}

glm::ivec2 PageSize() {
    GLint limit = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &limit);
    return glm::min(kPageSize, limit);
}

Bitmap Shrink(const Bitmap& source, int halvings) {
    Bitmap result{std::max(1, source.columns >> halvings), std::max(1, source.rows >> halvings)};
    result.bytes.resize(size_t{4} * result.columns * result.rows);
    stbir_resize_uint8_generic(source.bytes.data(), source.columns, source.rows, 0, result.bytes.data(), result.columns,
                               result.rows, 0, 4, STBIR_ALPHA_CHANNEL_NONE, 0, STBIR_EDGE_CLAMP, STBIR_FILTER_BOX,
                               STBIR_COLORSPACE_LINEAR, nullptr);
    return result;
}

/// Near enough to what `Shrink` makes to show for a frame or two, and many times faster: each texel is the mean of the
/// block of texels that it covers.
Bitmap QuickShrink(const Bitmap& source, int halvings) {
    Bitmap result{std::max(1, source.columns >> halvings), std::max(1, source.rows >> halvings)};
    result.bytes.resize(size_t{4} * result.columns * result.rows);
    const int block = 1 << halvings;
    uint8_t* to = result.bytes.data();
    for (int y = 0; y < result.rows; ++y) {
        const int top = y * block, bottom = std::min(top + block, source.rows);
        for (int x = 0; x < result.columns; ++x, to += 4) {
            const int left = x * block, right = std::min(left + block, source.columns);
            uint32_t sums[4] = {};
            for (int row = top; row < bottom; ++row) {
                const uint8_t* from = &source.bytes[size_t{4} * (size_t(row) * source.columns + left)];
                for (int column = left; column < right; ++column, from += 4) {
                    for (int channel = 0; channel < 4; ++channel) sums[channel] += from[channel];
                }
            }
            const uint32_t count = (bottom - top) * (right - left);
            for (int channel = 0; channel < 4; ++channel) to[channel] = (sums[channel] + count / 2) / count;
        }
    }
    return result;
}

/// Adds the one-texel frame that filtering reads at the edges: transparent, or the edge repeated if that is hard.
Bitmap WithGutter(const Bitmap& source, bool hardEdges) {
    Bitmap result{source.columns + 2, source.rows + 2};
    result.bytes.resize(size_t{4} * result.columns * result.rows);
    const size_t rowBytes = size_t{4} * source.columns;
    for (int y = 0; y < result.rows; ++y) {
        const int sourceY = std::clamp(y - 1, 0, source.rows - 1);
        if (sourceY != y - 1 && !hardEdges) continue;
        const uint8_t* from = &source.bytes[sourceY * rowBytes];
        uint8_t* to = &result.bytes[y * (rowBytes + 8)];
        std::memcpy(to + 4, from, rowBytes);
        if (!hardEdges) continue;
        std::memcpy(to, from, 4);
        std::memcpy(to + 4 + rowBytes, from + rowBytes - 4, 4);
    }
    return result;
}

}  // namespace

struct Atlas::Packer {
    explicit Packer(glm::ivec2 size) : nodes(size.x) {
        stbrp_init_target(&context, size.x, size.y, nodes.data(), size.x);
    }

    stbrp_context context;
    std::vector<stbrp_node> nodes;
};

/// Makes halved copies one after another on a thread of its own. Only pixels go in and out: the thread touches no file
/// and no GL. Unless the atlas is steady and a copy is due, the game's thread never waits for it: a copy that the
/// thread is handing in just then is taken a frame later, for the thread may lose its core on a busy machine while it
/// holds the hand-over.
struct Atlas::Shrinker {
    /// What is still waiting at the end is dropped.
    ~Shrinker() { stopping = true; }

    /// The frame in which that copy was asked for, if it has been and is not yet taken.
    std::optional<int> Asked(uint64_t key) const {
        const auto found = asked.find(key);
        return found == asked.end() ? std::nullopt : std::optional(found->second);
    }

    void Ask(uint64_t key, Bitmap source, int halvings, int frame) {
        asked.emplace(key, frame);
        worker.Post([this, key, source = std::move(source), halvings] {
            if (stopping) return;
            Bitmap bitmap = Shrink(source, halvings);
            {
                const std::scoped_lock lock(mutex);
                made.insert_or_assign(key, std::move(bitmap));
            }
            madeOne.notify_all();
        });
    }

    /// Waiting, if asked to, for a copy that has been asked for.
    std::optional<Bitmap> Take(uint64_t key, bool wait) {
        if (!asked.contains(key)) return {};
        std::unique_lock lock(mutex, std::defer_lock);
        if (wait) {
            lock.lock();
            madeOne.wait(lock, [&] { return made.contains(key); });
        } else if (!lock.try_lock()) {
            return {};
        }
        const auto found = made.find(key);
        if (found == made.end()) return {};
        Bitmap bitmap = std::move(found->second);
        made.erase(found);
        asked.erase(key);
        return bitmap;
    }

    std::mutex mutex;
    std::condition_variable madeOne;
    std::unordered_map<uint64_t, Bitmap> made;  ///< By the thread, under the mutex.
    /// Waiting, being made or made, and not yet taken, with the frame that asked for each; the game's own.
    std::unordered_map<uint64_t, int> asked;
    std::atomic<bool> stopping = false;
    Worker worker;  ///< Last, so that it stops before the rest goes.
};

Atlas::Atlas(Batch& batch, const PictureLibrary& pictures, FontSet& fonts)
    : batch_(batch),
      pictures_(pictures),
      fonts_(fonts),
      pageSize_(PageSize()),
      page_(MakeTexture(pageSize_)),
      packer_(std::make_unique<Packer>(pageSize_)),
      shrinker_(std::make_unique<Shrinker>()) {
    batch_.SetBeforeSubmit([this] { Upload(); });
}

Atlas::~Atlas() {
    batch_.SetBeforeSubmit({});
    glDeleteTextures(1, &page_);
    for (const auto& [key, region] : regions_) {
        if (!region.shared) glDeleteTextures(1, &region.texture);
    }
}

const Atlas::Region& Atlas::Of(const Picture& picture, int halvings) {
    const uint64_t key = uint64_t{picture.id} << 8 | halvings;
    if (const auto found = regions_.find(key); found != regions_.end()) {
        found->second.lastFrame = frame_;
        return found->second;
    }
    const bool hardEdges = picture.boxed || picture.opaque;
    if (halvings > 0) {
        // Steady, a copy is taken when it is due, however long that takes; hurried, as soon as it is made.
        const std::optional<int> asked = shrinker_->Asked(key);
        const bool due = asked && (patient_ || frame_ - *asked >= kStandInFrames);
        if (std::optional<Bitmap> made = !steady_ ? shrinker_->Take(key, false)
                                         : due    ? shrinker_->Take(key, true)
                                                  : std::nullopt) {
            // One with a texture of its own goes once it is idle, as large pictures do: this picture may still draw
            // with it.
            const auto standIn = regions_.find(key | kStandIn);
            if (standIn != regions_.end() && standIn->second.shared) regions_.erase(standIn);
            return Add(key, *made, hardEdges);
        }
        if (!patient_) return StandIn(picture, key, halvings);
    }
    Bitmap bitmap = pictures_.Load(picture);
    if (halvings > 0) bitmap = Shrink(bitmap, halvings);
    return Add(key, bitmap, hardEdges);
}

const Atlas::Region& Atlas::StandIn(const Picture& picture, uint64_t key, int halvings) {
    const uint64_t standInKey = key | kStandIn;
    const bool asked = shrinker_->Asked(key).has_value();
    if (const auto found = regions_.find(standInKey); found != regions_.end() && asked) {
        found->second.lastFrame = frame_;
        return found->second;
    }
    Bitmap bitmap = pictures_.Load(picture);
    const Bitmap quick = QuickShrink(bitmap, halvings);
    if (!asked) shrinker_->Ask(key, std::move(bitmap), halvings, frame_);
    if (const auto found = regions_.find(standInKey); found != regions_.end()) return found->second;
    return Add(standInKey, quick, picture.boxed || picture.opaque);
}

const Atlas::Region& Atlas::Of(const GlyphKey& glyph) {
    const uint64_t key = uint64_t{1} << 63 | uint64_t{glyph.character} << 32 | uint64_t{glyph.pixelSize} << 16 |
                         glyph.outlineQuarterPixels;
    if (const auto found = regions_.find(key); found != regions_.end()) return found->second;
    const GlyphImage image = fonts_.Rasterise(glyph);
    Region& region = Add(key, image.bitmap, false);
    region.offset = image.offset;
    return region;
}

void Atlas::EndFrame() {
    if (std::exchange(full_, false)) EmptyPage();
    if (++frame_ % kIdleFrames != 0) return;
    std::erase_if(regions_, [&](const auto& entry) {
        const Region& region = entry.second;
        const bool idle = !region.shared && frame_ - region.lastFrame > kIdleFrames;
        if (idle) glDeleteTextures(1, &region.texture);
        return idle;
    });
}

Atlas::Region& Atlas::Add(uint64_t key, const Bitmap& bitmap, bool hardEdges) {
    const Bitmap framed = WithGutter(bitmap, hardEdges);
    const bool small = framed.columns * framed.rows <= kLargestSharedArea &&
                       std::max(framed.columns, framed.rows) <= kLargestSharedSide;
    const std::optional<glm::ivec2> reserved = small ? Reserve(framed.columns, framed.rows) : std::nullopt;
    const bool shared = reserved.has_value();
    const glm::ivec2 at = reserved.value_or(glm::ivec2(0));
    const glm::ivec2 textureSize = shared ? pageSize_ : glm::ivec2(framed.columns, framed.rows);
    const GLuint texture = shared ? page_ : MakeTexture(textureSize);
    if (shared) {
        // The page may be in a part of the picture that has been handed over already, which a software rasteriser
        // would have to finish painting before the page could change.
        uploads_.push_back({at, framed});
    } else {
        glBindTexture(GL_TEXTURE_2D, texture);
        glTexSubImage2D(GL_TEXTURE_2D, 0, at.x, at.y, framed.columns, framed.rows, GL_RGBA, GL_UNSIGNED_BYTE,
                        framed.bytes.data());
    }
    return regions_[key] = {.texture = texture,
                            .corner = Vec2(at.x + 1, at.y + 1 + bitmap.rows) / Vec2(textureSize),
                            .extent = Vec2(bitmap.columns, -bitmap.rows) / Vec2(textureSize),
                            .size = Vec2(bitmap.columns, bitmap.rows),
                            .shared = shared,
                            .spilt = small && !shared,
                            .lastFrame = frame_};
}

void Atlas::Upload() {
    if (uploads_.empty()) return;
    glBindTexture(GL_TEXTURE_2D, page_);
    for (const auto& [at, bitmap] : uploads_) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, at.x, at.y, bitmap.columns, bitmap.rows, GL_RGBA, GL_UNSIGNED_BYTE,
                        bitmap.bytes.data());
    }
    uploads_.clear();
}

std::optional<glm::ivec2> Atlas::Reserve(int columns, int rows) {
    stbrp_rect rect{};
    rect.w = columns;
    rect.h = rows;
    if (!full_ && !stbrp_pack_rects(&packer_->context, &rect, 1)) {
        // Held, nothing gathered so far can be drawn yet, and it would be drawn with the page as it is written afresh.
        if (batch_.Held()) {
            full_ = true;
            return std::nullopt;
        }
        // What is gathered so far is drawn with the page as it stands, before the page is filled afresh.
        batch_.Submit();
        EmptyPage();
        stbrp_pack_rects(&packer_->context, &rect, 1);
    }
    if (full_) return std::nullopt;
    return glm::ivec2(rect.x, rect.y);
}

void Atlas::EmptyPage() {
    std::erase_if(regions_, [](const auto& entry) {
        const Region& region = entry.second;
        if (region.spilt) glDeleteTextures(1, &region.texture);
        return region.shared || region.spilt;
    });
    packer_ = std::make_unique<Packer>(pageSize_);
}
