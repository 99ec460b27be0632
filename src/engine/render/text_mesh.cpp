/*
 * Draws text through a layout kept between calls. Layout hands the current fields to it on each
 * use, so whoever changes a public field needs to announce nothing.
 */
#include "engine/render/text_mesh.h"

#include "engine/render/painter.h"
#include "engine/scene/schema.h"

REGISTER_COMPONENT(TextMesh);

namespace {

struct Preset {
    std::string_view name;
    TextPaint paint;
};

/// In the order of `TextMesh::Font`.
constexpr Preset kPresets[] = {
    {"plain", {}},
    {"outlined", {.outlineWidth = 0.1f}},
    {"damage", {.outlineWidth = 0.1f, .shadowOffset = {0, -0.05f}, .slant = 0.14f}},
    {"score", {.outlineWidth = 0.08f, .shadowOffset = {0, -0.07f}}},
};

}  // namespace

bool Parse(std::string_view text, TextMesh::Font& font) {
    // The place in kPresets is the enum's value: "damage" is at 2, as is Font::Damage. An unknown
    // name leaves the font alone.
    const auto preset = std::ranges::find(kPresets, text, &Preset::name);
    if (preset == std::end(kPresets)) return false;
    font = static_cast<TextMesh::Font>(preset - kPresets);
    return true;
}

void TextMesh::Describe(Schema& schema) {
    Renderer::Describe(schema);
    DESCRIBE_FIELDS(text, size, font, maxWidth, color2, outlineColor);
    schema.Field("align", align, {"left", "center", "right"});
}

void TextMesh::Draw(Painter& painter) {
    // The preset supplies outline width, shadow and slant; the component's own colours replace the
    // preset's.
    TextPaint paint = kPresets[static_cast<int>(font)].paint;
    paint.top = material_.color;
    paint.bottom = GetColor2();
    paint.outlineColor = outlineColor;
    const TextLayout& layout = Layout();
    // Centred text of 4 by 1.2 starts at (-2, 0.6).
    painter.DrawText(layout, layout.Size() * Vec2(-ShareOnLeft(align), 0.5f), paint);
}

const TextLayout& TextMesh::Layout() {
    layout_.Set(text, {.size = size, .align = align, .maxWidth = maxWidth});
    return layout_;
}
