#pragma once

#include "engine/render/renderer.h"
#include "engine/render/text_layout.h"

/// Text in the world, centred on its object's height: `<TextMesh text="93" size="2" color="#ffe066"/>`. It runs from
/// the renderer's colour at the top of each line to `color2` at the bottom.
class TextMesh : public Renderer {
public:
    /// The looks that the one typeface comes in. Templates write `plain`, `outlined`, `damage` or `score`.
    enum class Font { Plain, Outlined, Damage, Score };

    void Describe(Schema& schema) override;
    void Draw(Painter& painter) override;

    Color GetColor2() const { return color2.value_or(material_.color); }
    /// In local units.
    Vec2 TextSize() { return Layout().Size(); }

    std::string text;
    float size = 1;  ///< The em, in units.
    Font font = Font::Outlined;
    TextAlign align = TextAlign::Center;  ///< Also tells which side of the text lies at the object.
    float maxWidth = 0;                   ///< Units at which lines wrap; 0 for no limit.
    std::optional<Color> color2;
    Color outlineColor = TextPaint().outlineColor;

private:
    const TextLayout& Layout();

    TextLayout layout_;
};

bool Parse(std::string_view text, TextMesh::Font& font);
