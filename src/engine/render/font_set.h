#pragma once

#include <memory>

#include "engine/render/picture_library.h"

/// One rendering of one character.
struct GlyphKey {
    char32_t character = 0;
    uint16_t pixelSize = 0;
    uint16_t outlineQuarterPixels = 0;  ///< Above zero, the glyph grown by this much all round.
};

struct GlyphImage {
    Bitmap bitmap;  ///< White, and at least one pixel.
    Vec2 offset;    ///< Of its bottom left from the pen.
};

/// The game's typeface, and the one that stands in for the characters it lacks. Each is opened on first use.
class FontSet {
public:
    FontSet();
    ~FontSet();

    /// How far the pen moves, as a fraction of the font size.
    float Advance(char32_t character);
    GlyphImage Rasterise(const GlyphKey& key);

private:
    struct Faces;
    std::unique_ptr<Faces> faces_;
};
