#pragma once

#include <memory>
#include <unordered_map>

#include "engine/render/font_set.h"
#include "engine/render/picture_library.h"

class Batch;

/// Keeps what is being drawn on the graphics chip. Pictures and glyphs are packed into one shared page as they are
/// first needed, so any mix of actors, effects and text is a single draw call; when the page fills up it is emptied and
/// fills again with what is still in use. Large pictures get a texture each, dropped once they are out of use.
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
        int lastFrame = 0;
    };

    Atlas(Batch& batch, const PictureLibrary& pictures, FontSet& fonts);
    Atlas(const Atlas&) = delete;
    Atlas& operator=(const Atlas&) = delete;
    ~Atlas();

    /// `halvings` asks for a smaller copy, for a picture drawn so small that it would shimmer.
    const Region& Of(const Picture& picture, int halvings);
    const Region& Of(const GlyphKey& glyph);
    void EndFrame();

private:
    struct Packer;

    Region& Add(uint64_t key, const Bitmap& bitmap, bool hardEdges);
    glm::ivec2 Reserve(int columns, int rows);

    Batch& batch_;
    const PictureLibrary& pictures_;
    FontSet& fonts_;
    glm::ivec2 pageSize_;
    unsigned page_;
    std::unique_ptr<Packer> packer_;
    std::unordered_map<uint64_t, Region> regions_;
    int frame_ = 0;
};
