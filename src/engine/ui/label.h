#pragma once

#include "engine/render/text_layout.h"
#include "engine/ui/widget.h"

/// A widget that shows text, with `[RRGGBB]…[-]` for colours. Given a width it wraps, and it shrinks until it fits
/// its rectangle; given only a width, it stays on one line and shrinks to that.
class Label : public Widget {
public:
    void Describe(Schema& schema) override;

    const std::string& Text() const { return text_; }
    /// The text is laid out only when it is drawn or measured, so this may be called every frame.
    void SetText(std::string_view text) { text_ = text; }
    float FontSize() const { return fontSize_; }
    void SetFontSize(float size) { fontSize_ = size; }
    void SetOutlineColor(Color color) { outlineColor_ = color; }

    /// Of the text as it is laid out.
    Vec2 PrintedSize() const;
    /// Not counting markup.
    int CharacterCount() const;
    /// Draws only the first so many characters, each where it stands in the whole text; -1 for all.
    void SetVisibleCharacters(int count) { visibleCharacters_ = count; }

    Vec2 Size() const override;
    void Draw(Painter& painter) const override;

private:
    TextAlign Alignment() const;
    const TextLayout& LaidOut() const;

    std::string text_;
    /// These three are in UI units.
    float fontSize_ = 28;
    float outline_ = 0;
    Vec2 shadow_{0};
    Color outlineColor_ = Color::Hex(0x231a2e);
    /// Multiplies the colour towards the foot of each line.
    Color gradient_;
    /// How far letters lean right for each unit of height.
    float slant_ = 0;
    /// A multiple of the font's own.
    float lineSpacing_ = 1;
    /// Without it, lines keep to the side of the pivot.
    std::optional<TextAlign> align_;
    bool wrap_ = true;
    int visibleCharacters_ = -1;
    mutable TextLayout layout_;
};
