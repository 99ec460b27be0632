/*
 * Turns marked-up UTF-8 into coloured, positioned glyphs. Parse yields the characters, Set gives
 * each its advance, Wrap divides them into lines of index ranges, and Fits holds the result
 * against the limits. All of this is measured in ems, so that advances are looked up once and a
 * smaller font size only means a wider limit for the next Wrap. The font size is multiplied in
 * when sizes and pens are stored.
 */
#include "engine/render/text_layout.h"

#include <charconv>

#include "engine/render/font_set.h"
#include "engine/render/graphics.h"

namespace {

constexpr float kCapitalHeight = 0.73f;  // Of the font size; capitals are centred in their line.
constexpr float kShrinkStep = 0.96f;
constexpr float kSmallestShrink = 0.25f;  // Of the size asked for.
constexpr float kSlack = 1e-3f;           // Ems, so that a text fits a box made from its own measurements.
constexpr char32_t kReplacement = U'\uFFFD';
constexpr std::u32string_view kNeverFirst =
    U"、。，．・：；？！ー…〜～）」』】ぁぃぅぇぉっゃゅょァィゥェォッャュョ,.!?:;)%";
constexpr std::u32string_view kNeverLast = U"（「『【(";

struct Character {
    char32_t code;
    std::string_view bytes;
    Color color;
    bool tinted;
    float advance = 0;  ///< In ems.
};

struct Line {
    size_t begin, end;
    float width;  ///< In ems.
};

struct Wrapping {
    std::vector<Line> lines;
    float width = 0;  ///< In ems.
    bool splitWord = false;
};

char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) return lead;
    if (lead < 0xc0 || lead >= 0xf8) return kReplacement;
    // The lead byte tells how many bytes follow and how many of its own bits count. For C3 A9 one
    // follows: C3 leaves 3, and 3 << 6 | 0x29 is U+00E9.
    const int following = lead >= 0xf0 ? 3 : lead >= 0xe0 ? 2 : 1;
    char32_t code = lead & (0x3f >> following);
    for (int i = 0; i < following; ++i) {
        // The byte that breaks a sequence isn't consumed, so it begins the next character.
        if (text.empty() || (text.front() & 0xc0) != 0x80) return kReplacement;
        code = code << 6 | (text.front() & 0x3f);
        text.remove_prefix(1);
    }
    return code;
}

bool TakeTag(std::string_view& text, std::string_view tag) {
    if (!text.starts_with(tag)) return false;
    text.remove_prefix(tag.size());
    return true;
}

std::optional<Color> TakeColorTag(std::string_view& text) {
    constexpr size_t kLength = std::string_view("[RRGGBB]").size();
    if (text.size() < kLength || text[0] != '[' || text[kLength - 1] != ']') return {};
    unsigned rgb = 0;
    // Parsing must reach the closing bracket, so [12G456] stops at the G and stays literal text.
    if (std::from_chars(&text[1], &text[kLength - 1], rgb, 16).ptr != &text[kLength - 1]) return {};
    text.remove_prefix(kLength);
    return Color::Hex(rgb);
}

// Each character's bytes are a view into the given text, which must outlive the result.
std::vector<Character> Parse(std::string_view text, bool markup) {
    std::vector<Character> characters;
    std::vector<Color> colors{Color{1, 1, 1, 1}};
    bool asWritten = false;
    while (!text.empty()) {
        if (const auto color = markup ? TakeColorTag(text) : std::nullopt) {
            colors.push_back(*color);
        } else if (markup && TakeTag(text, "[-]")) {
            // The bottom white stays, so a surplus [-] does nothing and back() is always valid.
            if (colors.size() > 1) colors.pop_back();
        } else if (markup && TakeTag(text, "[c]")) {
            asWritten = true;
        } else if (markup && TakeTag(text, "[/c]")) {
            asWritten = false;
        } else if (!TakeTag(text, "\r")) {
            const char* start = text.data();
            const char32_t code = TakeCharacter(text);
            // Outside any colour tag a character is tinted even between [c] and [/c].
            characters.push_back({code, {start, text.data()}, colors.back(), !asWritten || colors.size() == 1});
        }
    }
    return characters;
}

bool IsSpace(char32_t code) {
    return code <= U' ' || code == U'\u3000';
}

/// Japanese and Chinese are written without spaces. Korean has them, and wraps by words.
bool IsUnspaced(char32_t code) {
    return (code >= 0x2e80 && code <= 0x9fff) || (code >= 0xf900 && code <= 0xffef);
}

// A space before the gap decides first; otherwise punctuation that must not begin or end a line
// forbids the break, even beside an unspaced character.
bool MayBreakBetween(char32_t before, char32_t after) {
    if (IsSpace(before)) return true;
    if (kNeverFirst.find(after) != kNeverFirst.npos || kNeverLast.find(before) != kNeverLast.npos) return false;
    return IsUnspaced(before) || IsUnspaced(after);
}

Wrapping Wrap(const std::vector<Character>& text, float limit) {
    Wrapping result;
    const auto addLine = [&](size_t begin, size_t end) {
        while (end > begin && IsSpace(text[end - 1].code)) --end;
        float width = 0;
        for (size_t i = begin; i < end; ++i) width += text[i].advance;
        result.lines.push_back({begin, end, width});
        result.width = std::max(result.width, width);
    };

    size_t begin = 0, lastBreak = 0;
    float width = 0;
    for (size_t i = 0; i < text.size();) {
        // A space never overflows a line, since addLine trims it from the end, and a line takes at
        // least one character, so even a tiny limit makes progress.
        const bool mayEndLine = i > begin && !IsSpace(text[i].code);
        if (mayEndLine && MayBreakBetween(text[i - 1].code, text[i].code)) lastBreak = i;
        width += text[i].advance;
        if (text[i].code == U'\n') {
            addLine(begin, i++);
        } else if (mayEndLine && limit > 0 && width > limit + kSlack) {
            result.splitWord |= lastBreak == begin;
            // Goes back to the last break and measures from there again. With a limit of 5 and
            // advances of 1, "ab cdef" overflows at the e, returns to the c and gives "ab" and
            // "cdef".
            if (lastBreak > begin) i = lastBreak;
            addLine(begin, i);
        } else {
            ++i;
            continue;
        }
        begin = lastBreak = i;
        width = 0;
    }
    // Text that ends in a line break gets a last, empty line; empty text gets none.
    if (!text.empty()) addLine(begin, text.size());
    return result;
}

bool Fits(const Wrapping& wrapping, const TextFormat& format, float size) {
    const int lines = static_cast<int>(wrapping.lines.size());
    // The leading above the first line and below the last may stick out.
    const float height = static_cast<float>(lines - 1) * format.lineHeight + 1;
    return !wrapping.splitWord && (format.maxLines <= 0 || lines <= format.maxLines) &&
           (format.maxWidth <= 0 || wrapping.width <= format.maxWidth / size + kSlack) &&
           (format.maxHeight <= 0 || height <= format.maxHeight / size + kSlack);
}

}  // namespace

void TextLayout::Set(std::string_view text, const TextFormat& format) {
    if (text == text_ && format == format_) return;
    text_ = text;
    format_ = format;

    std::vector<Character> characters = Parse(text_, format.markup);
    FontSet& fonts = Graphics::Get().Fonts();
    // Control characters, such as a tab, are measured as a space.
    for (Character& c : characters) c.advance = fonts.Advance(std::max(c.code, U' ')) + format.letterSpacing;

    // Line breaks that the text itself holds can't be shrunk away.
    TextFormat limits = format;
    const int ownLines = 1 + static_cast<int>(std::ranges::count(characters, U'\n', &Character::code));
    if (limits.maxLines > 0) limits.maxLines = std::max(limits.maxLines, ownLines);

    fontSize_ = format.size;
    Wrapping wrapping = Wrap(characters, format.maxWidth / fontSize_);
    // Takes at most 34 steps, as 0.96 to the 34th is just below a quarter.
    while (format.shrinkToFit && fontSize_ > format.size * kSmallestShrink && !Fits(wrapping, limits, fontSize_)) {
        fontSize_ *= kShrinkStep;
        wrapping = Wrap(characters, format.maxWidth / fontSize_);
    }
    // Still too many lines: a limit of 0 leaves only the text's own breaks, so it overflows
    // sideways instead of downwards.
    if (limits.maxLines > 0 && std::ssize(wrapping.lines) > limits.maxLines) wrapping = Wrap(characters, 0);

    characterCount_ = static_cast<int>(characters.size());
    lineCount_ = static_cast<int>(wrapping.lines.size());
    size_ = Vec2(wrapping.width, static_cast<float>(lineCount_) * format.lineHeight) * fontSize_;
    glyphs_.clear();
    // With a line height of 1.2 the first baseline is at -0.965, which leaves 0.235 above and
    // below the capitals.
    Vec2 pen(0, -(format.lineHeight + kCapitalHeight) / 2);
    for (const Line& line : wrapping.lines) {
        pen.x = (wrapping.width - line.width) * ShareOnLeft(format.align);
        for (size_t i = line.begin; i < line.end; ++i) {
            const Character& c = characters[i];
            // Spaces make no glyph but still use up an index and move the pen.
            if (!IsSpace(c.code)) glyphs_.push_back({c.code, static_cast<int>(i), pen * fontSize_, c.color, c.tinted});
            pen.x += c.advance;
        }
        pen.y -= format.lineHeight;
    }
}

std::string TextLayout::StripMarkup(std::string_view text) {
    std::string plain;
    for (const Character& character : Parse(text, true)) plain += character.bytes;
    return plain;
}
