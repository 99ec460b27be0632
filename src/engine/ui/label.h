#pragma once

#include "engine/ui/widget.h"

/// A widget that shows text, with `[RRGGBB]…[-]` for colours. Given a width it wraps, and it shrinks until it fits
/// its rectangle; given only a width, it stays on one line and shrinks to that.
class Label : public Widget {
public:
    enum class Align { Left, Center, Right };

    Label();
    ~Label() override;
    void Describe(Schema& schema) override;

    const std::string& Text() const { return text_; }
    /// Costs nothing if the text is the same, so it may be called every frame.
    void SetText(std::string_view text);
    float FontSize() const { return fontSize_; }
    void SetFontSize(float size);
    void SetOutlineColor(Color color) { outlineColor_ = color; }

    /// Of the text as it is laid out.
    Vec2 PrintedSize() const;
    /// Not counting markup and white space.
    int CharacterCount() const;
    /// Draws only the first so many characters, each where it stands in the whole text; -1 for all.
    void SetVisibleCharacters(int count) { visibleCharacters_ = count; }

    Vec2 Size() const override;
    void Draw(Canvas& canvas) const override;

private:
    struct Layout;

    const Layout& LaidOut() const;

    std::string text_;
    /// These three are in UI units.
    float fontSize_ = 28;
    float outline_ = 0;
    Vec2 shadow_{0};
    Color outlineColor_ = Color::Hex(0x231a2e);
    /// A multiple of the font's own.
    float lineSpacing_ = 1;
    /// Without it, lines keep to the side of the pivot.
    std::optional<Align> align_;
    bool wrap_ = true;
    int visibleCharacters_ = -1;
    mutable std::unique_ptr<Layout> layout_;
};
