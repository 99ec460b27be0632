#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

enum class TextAlign { Left, Center, Right };

/// How much of a line's spare room goes on its left: 0, a half or 1.
constexpr float ShareOnLeft(TextAlign align) {
    return align == TextAlign::Left ? 0 : align == TextAlign::Center ? 0.5f : 1;
}

/// How a text is to be set. Lengths are in the local units of whatever draws it.
struct TextFormat {
    float size = 24;  ///< The font's em.
    TextAlign align = TextAlign::Center;
    float maxWidth = 0;        ///< Lines wrap at this; 0 for no limit.
    float maxHeight = 0;       ///< 0 for no limit.
    int maxLines = 0;          ///< 0 for no limit.
    bool shrinkToFit = false;  ///< Lowers the size until the limits hold and no word is split. Else the text overflows.
    float lineHeight = 1.2f;   ///< As a multiple of the size.
    float letterSpacing = 0;   ///< As a multiple of the size.
    bool markup = true;        ///< Reads `[RRGGBB]…[-]` and `[c]…[/c]`; any other bracket is literal.

    bool operator==(const TextFormat&) const = default;
};

/// A UTF-8 text broken into lines and placed. It needs no display. The block's top left is the origin and y is up, so
/// the text lies from y = 0 down to -Size().y; lines are aligned within the block, which is as wide as the widest.
class TextLayout {
public:
    struct Glyph {
        char32_t character;
        int index;  ///< Among the characters of the text, markup not counted.
        Vec2 pen;   ///< On the baseline.
        Color color;
        bool tinted;  ///< False for a colour between `[c]` and `[/c]`, which is shown as written.
    };

    /// Costs only a comparison when nothing has changed, so it may be called before every use.
    void Set(std::string_view text, const TextFormat& format);

    /// Without spaces and line breaks.
    const std::vector<Glyph>& Glyphs() const { return glyphs_; }
    Vec2 Size() const { return size_; }
    /// The format's size, or less once shrunk.
    float FontSize() const { return fontSize_; }
    int LineCount() const { return lineCount_; }
    /// What a typewriter counts: spaces and line breaks too, but no markup.
    int CharacterCount() const { return characterCount_; }

    /// The text as it reads, without its markup.
    static std::string StripMarkup(std::string_view text);

private:
    std::string text_;
    TextFormat format_;
    std::vector<Glyph> glyphs_;
    Vec2 size_{0, 0};
    float fontSize_ = 0;
    int lineCount_ = 0;
    int characterCount_ = 0;
};

/// How a laid-out text is coloured.
struct TextPaint {
    Color top{1, 1, 1, 1};  ///< The tint runs from `top` to `bottom` down each line.
    Color bottom{1, 1, 1, 1};
    Color outlineColor = Color::Hex(0x231a2e);  ///< Fades with the text.
    float outlineWidth = 0;                     ///< Outside the letters, as a multiple of the font size.
    Vec2 shadowOffset{0, 0};     ///< Of a second outline below the first, as a multiple of the font size.
    float slant = 0;             ///< How far letters lean right for each unit of height.
    int visibleCharacters = -1;  ///< Negative for all.
};
