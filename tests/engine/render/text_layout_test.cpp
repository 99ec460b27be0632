/*
 * Checks how text becomes placed glyphs: line breaking, shrinking to a box and colour markup. Each
 * test sets text on a layout and reads back its glyphs, size or counts; Lines regroups the glyphs
 * into rows so that breaks can be compared as strings.
 */
#include "engine/render/text_layout.h"

#include <gtest/gtest.h>

#include "engine/engine.h"

namespace {

// A change of pen.y starts a new line. The starting value of 1 must differ from the first glyph's
// pen.y, or back() would be called on an empty vector. Spaces have no glyph, so "hit the" comes
// back as "hitthe".
std::vector<std::u32string> Lines(const TextLayout& layout) {
    std::vector<std::u32string> lines;
    float baseline = 1;
    for (const TextLayout::Glyph& glyph : layout.Glyphs()) {
        if (std::exchange(baseline, glyph.pen.y) != glyph.pen.y) lines.emplace_back();
        lines.back() += glyph.character;
    }
    return lines;
}

TEST(TextLayout, LinesBreakWhereEachScriptAllows) {
    const Engine engine;
    const struct {
        const char* text;
        std::vector<std::u32string> lines;
    } cases[] = {
        {"hit the ball", {U"hitthe", U"ball"}},
        {"a\r\nb", {U"a", U"b"}},
        {"WWWWW", {U"WWWW", U"W"}},
        {"あいうえおか", {U"あいうえ", U"おか"}},
        {"あいうえ。お", {U"あいう", U"え。お"}},
        {"좀비 야구공", {U"좀비", U"야구공"}},
        {"a\xff\xe3\x81", {U"a\uFFFD\uFFFD"}},
    };
    for (const auto& c : cases) {
        TextLayout layout;
        // Four kana of size 10 fill the width of 40. A full stop may not begin a line, so the
        // character before it moves down too.
        layout.Set(c.text, {.size = 10, .maxWidth = 40});
        EXPECT_EQ(Lines(layout), c.lines) << c.text;
        EXPECT_LE(layout.Size().x, 40.01f) << c.text;
    }
}

TEST(TextLayout, ShrinksOnlyAsFarAsItMust) {
    const Engine engine;
    const TextFormat box{.size = 40, .maxWidth = 150, .maxHeight = 44, .shrinkToFit = true};
    TextLayout layout;
    layout.Set("OK", box);
    EXPECT_EQ(layout.FontSize(), 40);
    layout.Set("ACHIEVEMENTS", box);
    EXPECT_EQ(layout.LineCount(), 1);
    // The width must land between 142.9 and 150.1, so shrinking too far fails as well as
    // overflowing 150.
    EXPECT_NEAR(layout.Size().x, 146.5f, 3.6f);
    layout.Set("A much longer sentence than the box was made for", box);
    EXPECT_GT(layout.LineCount(), 1);
    EXPECT_LE(layout.Size().y, 44 + 0.2f * layout.FontSize());
}

TEST(TextLayout, MarkupNestsAndOtherBracketsAreLiteral) {
    const Engine engine;
    EXPECT_EQ(TextLayout::StripMarkup("hp[320/400] [ff0000]é[-][c][/c][b][12345g]["), "hp[320/400] é[b][12345g][");

    TextLayout layout;
    // Colours nest: b is green, the first closing tag returns c to red, the next returns to white,
    // and the surplus one changes nothing.
    layout.Set("[ff0000]a [00FF00]b[-]c[-][-]d", {});
    EXPECT_EQ(layout.CharacterCount(), 5);
    std::vector<Color> colors;
    for (const TextLayout::Glyph& glyph : layout.Glyphs()) colors.push_back(glyph.color);
    EXPECT_EQ(colors, (std::vector<Color>{{1, 0, 0}, {0, 1, 0}, {1, 0, 0}, {1, 1, 1}}));
    // The index counts the space, which has no glyph: a is 0, the space 1, d 4.
    EXPECT_EQ(layout.Glyphs().back().index, 4);
}

}  // namespace
