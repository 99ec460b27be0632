/*
 * Measures and rasterises single characters with FreeType. Both `Advance` and `Rasterise` go
 * through `Faces::Find`, which tries the main face, then the fallback, and opens each file the
 * first time it is needed. Advances are kept for each character, while a glyph is drawn afresh on
 * each call.
 */
#include "engine/render/font_set.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include <optional>
#include <unordered_map>

#include "engine/core/content.h"
#include "engine/core/log.h"

namespace {

constexpr const char* kMainFile = "fonts/Mplus1-Black.otf";
constexpr const char* kFallbackFile = "fonts/wqy-microhei.ttc";
constexpr float kFallbackEmboldening = 0.05f;  // Of the font size: brings its weight near the main face's.
constexpr int kSubpixels = 64;                 // FreeType's unit of length in a pixel.

}  // namespace

struct FontSet::Faces {
    struct Glyph {
        FT_Face face;  ///< Null when the fonts are missing.
        FT_UInt index;
        bool fallback;
    };

    // An empty optional means not tried yet, and a null face means tried and failed, so a missing
    // file is logged once and not opened again.
    FT_Face Open(std::optional<FT_Face>& face, const char* file) {
        if (face) return *face;
        if (FT_New_Face(library, Content::Locate(file).value_or("").c_str(), 0, &face.emplace()) != 0) {
            Log::Error("Can't open the font {}", file);
            face = nullptr;
        }
        return *face;
    }

    Glyph Find(char32_t character) {
        const FT_UInt index = FT_Get_Char_Index(Open(main, kMainFile), character);
        if (index != 0) return {*main, index, false};
        const FT_UInt fallbackIndex = FT_Get_Char_Index(Open(fallback, kFallbackFile), character);
        // Index 0 is FreeType's missing glyph: a character that neither face has is drawn as the
        // main face's.
        return fallbackIndex != 0 ? Glyph{*fallback, fallbackIndex, true} : Glyph{*main, 0, false};
    }

    FT_Library library = nullptr;
    FT_Stroker stroker = nullptr;
    std::optional<FT_Face> main, fallback;
    std::unordered_map<char32_t, float> advances;
};

FontSet::FontSet() : faces_(std::make_unique<Faces>()) {
    FT_Init_FreeType(&faces_->library);
    FT_Stroker_New(faces_->library, &faces_->stroker);
}

FontSet::~FontSet() {
    // The stroker was made from the library, so it goes first; closing the library also closes the
    // faces opened with it.
    FT_Stroker_Done(faces_->stroker);
    FT_Done_FreeType(faces_->library);
}

float FontSet::Advance(char32_t character) {
    // The entry goes in as 0 before anything is measured, so a character that can't be measured
    // keeps an advance of 0 and isn't tried again.
    const auto [entry, added] = faces_->advances.try_emplace(character, 0.0f);
    if (!added) return entry->second;
    const Faces::Glyph glyph = faces_->Find(character);
    FT_Fixed units = 0;
    // Unscaled, the advance comes in font units: 500 in a face of 1000 units per em gives 0.5,
    // whatever the pixel size.
    if (FT_Get_Advance(glyph.face, glyph.index, FT_LOAD_NO_SCALE, &units) == 0) {
        entry->second = static_cast<float>(units) / glyph.face->units_per_EM;
    }
    return entry->second;
}

GlyphImage FontSet::Rasterise(const GlyphKey& key) {
    // One transparent pixel, returned for a failure and for a glyph with nothing to draw, such as
    // a space.
    GlyphImage image{{1, 1, std::vector<uint8_t>(4)}};
    const auto [face, index, fallback] = faces_->Find(key.character);
    if (!face || FT_Set_Pixel_Sizes(face, 0, key.pixelSize) != 0) return image;
    if (FT_Load_Glyph(face, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return image;
    if (fallback) {
        const FT_Pos growth = std::lround(kFallbackEmboldening * key.pixelSize * kSubpixels);
        FT_Outline_Embolden(&face->glyph->outline, growth);
        // Emboldening grows the outline up and to the right, so half is taken back to keep it
        // centred: at 40 pixels, growth is 128 units, or 2 pixels, and the shift 1 pixel.
        FT_Outline_Translate(&face->glyph->outline, -growth / 2, -growth / 2);
    }

    FT_Glyph glyph = nullptr;
    if (FT_Get_Glyph(face->glyph, &glyph) != 0) return image;
    if (key.outlineQuarterPixels > 0) {
        // Both sides of the stroke: the outer border alone folds over itself in small counters and leaves pinholes.
        FT_Stroker_Set(faces_->stroker, key.outlineQuarterPixels * kSubpixels / 4, FT_STROKER_LINECAP_ROUND,
                       FT_STROKER_LINEJOIN_ROUND, 0);
        FT_Glyph_Stroke(&glyph, faces_->stroker, true);
    }
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
        const auto& drawn = *reinterpret_cast<FT_BitmapGlyph>(glyph);
        const int columns = static_cast<int>(drawn.bitmap.width), rows = static_cast<int>(drawn.bitmap.rows);
        if (columns > 0 && rows > 0) {
            // FreeType gives the top row's height above the baseline; with a top of 30 and 38
            // rows, the bottom lies at -8.
            image = {{columns, rows}, Vec2(drawn.left, drawn.top - rows)};
            image.bitmap.bytes.reserve(size_t{4} * columns * rows);
            for (int y = 0; y < rows; ++y) {
                for (const uint8_t coverage : std::span(drawn.bitmap.buffer + y * drawn.bitmap.pitch, columns)) {
                    // Coverage fills all four channels, which makes white with its alpha already
                    // multiplied in.
                    image.bitmap.bytes.insert(image.bitmap.bytes.end(), 4, coverage);
                }
            }
        }
    }
    // Stroking and rendering each replace the glyph and free the one before, so this frees
    // whichever is left.
    FT_Done_Glyph(glyph);
    return image;
}
