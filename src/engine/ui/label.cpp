#include "engine/ui/label.h"

#include "engine/render/painter.h"
#include "engine/scene/schema.h"

REGISTER_COMPONENT(Label);

void Label::Describe(Schema& schema) {
    Widget::Describe(schema);
    DESCRIBE_FIELDS(text_, fontSize_, outline_, outlineColor_, shadow_, gradient_, slant_, lineSpacing_, wrap_);
    if (schema.Has("align")) schema.Field("align", align_.emplace(), {"left", "center", "right"});
}

Vec2 Label::PrintedSize() const {
    return LaidOut().Size();
}

int Label::CharacterCount() const {
    return LaidOut().CharacterCount();
}

Vec2 Label::Size() const {
    const Vec2 given = GivenSize();
    return glm::mix(PrintedSize(), given, glm::greaterThan(given, Vec2(0)));
}

void Label::Draw(Painter& painter) const {
    const TextLayout& layout = LaidOut();
    const Rect rect = LocalRect();
    const Vec2 spare = rect.Size() - layout.Size();
    const Vec2 side(static_cast<float>(Alignment()) / 2, FractionOf(GetPivot()).y);
    painter.DrawText(layout, rect.Min() + spare * side + Vec2(0, layout.Size().y),
                     {.top = Tint(),
                      .bottom = Tint() * gradient_,
                      .outlineColor = outlineColor_,
                      .outlineWidth = outline_ / fontSize_,
                      .shadowOffset = shadow_ / fontSize_,
                      .slant = slant_,
                      .visibleCharacters = visibleCharacters_});
}

TextAlign Label::Alignment() const {
    return align_.value_or(static_cast<TextAlign>(RoundToInt(FractionOf(GetPivot()).x * 2)));
}

const TextLayout& Label::LaidOut() const {
    const Vec2 limit = glm::max(GivenSize(), 0.0f);
    TextFormat format{.size = fontSize_,
                      .align = Alignment(),
                      .maxWidth = limit.x,
                      .maxHeight = limit.y,
                      .maxLines = wrap_ && limit.y > 0 ? 0 : 1,
                      .shrinkToFit = true};
    format.lineHeight *= lineSpacing_;
    layout_.Set(text_, format);
    return layout_;
}
