#include "engine/ui/anchor.h"

#include "engine/scene/schema.h"
#include "engine/ui/ui_root.h"

REGISTER_COMPONENT(Anchor);

void Anchor::Describe(Schema& schema) {
    DESCRIBE_FIELDS(to_, side_, offset_, screen_, stretch_, cover_);
}

void Anchor::Apply() {
    if (cover_) {
        const Vec2 scale = UIRoot::Screen().Size() / Vec2(UIRoot::kWidth, UIRoot::kHeight);
        GetObject()->SetLocalScale(std::max(scale.x, scale.y));
        return;
    }
    const Ref<Object> parent = GetObject()->Parent();
    if (!parent) return;
    const Ref<Widget> widget = to_ ? to_ : screen_ ? nullptr : parent->GetComponentInParent<Widget>();
    const Rect rect = widget ? widget->LocalRect() : UIRoot::Anchored();
    Vec2 point = rect.Min() + rect.Size() * FractionOf(side_);
    // The screen's edges are taken about the parent, so a screen that slides or swells carries its anchors along.
    if (widget && widget->GetObject() != parent) point = parent->ToLocal(widget->GetObject()->ToWorld({point, 0}));
    GetObject()->SetLocalXY(point + offset_);
    if (stretch_) GetComponent<Widget>()->SetSize((widget ? rect : UIRoot::Screen()).Size() + *stretch_);
}
