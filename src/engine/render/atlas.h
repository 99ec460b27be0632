#pragma once

#include <memory>
#include <optional>
#include <unordered_map>

#include "engine/render/font_set.h"
#include "engine/render/picture_library.h"

class Batch;

/// Keeps what is being drawn on the graphics chip. Pictures and glyphs are packed into one shared page as they are
/// first needed, so any mix of actors, effects and text is a single draw call; when the page fills up it is emptied and
/// fills again with what is still in use. Large pictures get a texture each, dropped once they are out of use. While
/// the batch is held, what was gathered can't be drawn before the page is emptied: what no longer fits then gets a
/// texture of its own until the frame's end, and the page is emptied there.
///
/// A halved copy takes up to 5 ms to make, several times what the picture itself takes to read, and a zombie or a
/// button that pops up asks for a new one every few frames as it grows. So copies are made on a thread of their own,
/// and a rougher copy, made in a tenth of the time, stands in for the frame or two until one is ready.
class Atlas {
public:
    /// Good until the next thing is asked for.
    struct Region {
        unsigned texture = 0;
        Vec2 corner;  ///< Texture coordinates of the bottom left.
        Vec2 extent;  ///< From there to the top right.
        Vec2 size;    ///< In texels.
        Vec2 offset;  ///< Of a glyph: its bottom left from the pen, in texels.
        bool shared = true;
        bool spilt = false;  ///< Given a texture of its own only because the page was full.
        int lastFrame = 0;
    };

    Atlas(Batch& batch, const PictureLibrary& pictures, FontSet& fonts);
    Atlas(const Atlas&) = delete;
    Atlas& operator=(const Atlas&) = delete;
    ~Atlas();

    /// `halvings` asks for a smaller copy, for a picture drawn so small that it would shimmer.
    const Region& Of(const Picture& picture, int halvings);
    const Region& Of(const GlyphKey& glyph);
    /// Patient, the atlas makes each halved copy as it is asked for, and shows no stand-in: for a picture that is read
    /// back, which has to be the same however fast the copies come.
    void SetPatient(bool patient) { patient_ = patient; }
    /// Steady, each halved copy takes its stand-in's place a fixed number of frames after it was asked for, and the
    /// atlas waits for it then if it is late: so that frames drawn one after another, and the pictures read back after
    /// them, are the same however fast the copies come.
    void SetSteady(bool steady) { steady_ = steady; }
    void EndFrame();

private:
    struct Packer;
    struct Shrinker;

    const Region& StandIn(const Picture& picture, uint64_t key, int halvings);
    Region& Add(uint64_t key, const Bitmap& bitmap, bool hardEdges);
    /// Writes what was added to the page since the last hand-over, just before the next.
    void Upload();
    /// Where on the page, if it has room or can be emptied now.
    std::optional<glm::ivec2> Reserve(int columns, int rows);
    /// Drops what is on the page, and what spilt over from it.
    void EmptyPage();

    Batch& batch_;
    const PictureLibrary& pictures_;
    FontSet& fonts_;
    glm::ivec2 pageSize_;
    unsigned page_;
    std::unique_ptr<Packer> packer_;
    std::unordered_map<uint64_t, Region> regions_;
    std::unique_ptr<Shrinker> shrinker_;
    struct PendingUpload {
        glm::ivec2 at;
        Bitmap bitmap;
    };
    std::vector<PendingUpload> uploads_;
    bool patient_ = false;
    bool steady_ = false;
    bool full_ = false;  ///< The page filled up while the batch was held.
    int frame_ = 0;
};
