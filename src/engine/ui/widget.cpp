/*
 * Ties a widget's rectangle, colour and touches to the state that holds them: the rectangle
 * follows from size and pivot, the colour is split into a tint and the element's alpha, and
 * touches belong to a `Button` on the same object, added when first needed.
 */
#include "engine/ui/widget.h"

#include "engine/scene/schema.h"
#include "engine/ui/button.h"
#include "engine/ui/panel.h"

REGISTER_COMPONENT(Widget);

namespace {

constexpr std::string_view kTouchAttributes[] = {"onClick",   "onPress",   "onRelease", "onDrag",
                                                 "touchable", "touchSize", "sink"};

}  // namespace

void Widget::Describe(Schema& schema) {
    if (schema.Has("color")) {
        Color color;
        schema.Field("color", color);
        SetColor(color);
    }
    UIElement::Describe(schema);
    DESCRIBE_FIELDS(size_, pivot_);
    if (std::ranges::any_of(kTouchAttributes, [&](std::string_view name) { return schema.Has(name); })) {
        GetButton()->Describe(schema);
        // Any one touch attribute adds the button, and it is enabled unless the template says
        // otherwise.
        bool touchable = true;
        schema.Field("touchable", touchable);
        SetTouchable(touchable);
    }
}

void Widget::SetPivotInPlace(Pivot pivot) {
    const Vec2 corner = LocalRect().Min();
    pivot_ = pivot;
    // If the corner goes from (-50, -20) to (0, 0), the shift is (-50, -20). The object moves by
    // that, scaled and turned into its parent's space, and the children move back by (50, 20) in
    // its own.
    const Vec3 shift(corner - LocalRect().Min(), 0);
    Object& object = *GetObject();
    object.SetLocalPosition(object.LocalPosition() + object.LocalRotation() * (shift * object.LocalScale()));
    for (Object* child : object.Children()) child->SetLocalPosition(child->LocalPosition() - shift);
}

Rect Widget::LocalRect() const {
    const Vec2 size = Size();
    const Vec2 corner = -size * FractionOf(GetPivot());
    return {corner.x, corner.y, size.x, size.y};
}

void Widget::SetColor(Color color) {
    tint_ = color.WithAlpha(1);
    SetAlpha(color.a);
}

bool Widget::IsTouchable() const {
    const Ref<Button> button = GetComponent<Button>();
    return button && button->IsEnabled();
}

void Widget::SetTouchable(bool touchable) {
    GetButton()->SetEnabled(touchable);
}

Ref<Button> Widget::GetButton() {
    const Ref<Button> button = GetComponent<Button>();
    return button ? button : GetObject()->AddComponent<Button>();
}

Ref<Panel> Widget::GetPanel() const {
    return GetComponentInParent<Panel>();
}
