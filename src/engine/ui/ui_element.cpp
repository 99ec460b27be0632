/*
 * Turns pivot names into points of a rectangle, and works out the depth that an element inherits.
 */
#include "engine/ui/ui_element.h"

#include "engine/scene/schema.h"
#include "engine/ui/panel.h"

REGISTER_COMPONENT(UIModel);

bool Parse(std::string_view text, Pivot& pivot) {
    static constexpr std::string_view kNames[] = {"topLeft", "top",        "topRight", "left",       "center",
                                                  "right",   "bottomLeft", "bottom",   "bottomRight"};
    const auto found = std::ranges::find(kNames, text);
    if (found == std::end(kNames)) return false;
    // The names must stand in the order of the enum, as the index becomes the value.
    pivot = static_cast<Pivot>(found - kNames);
    return true;
}

Vec2 FractionOf(Pivot pivot) {
    const int place = static_cast<int>(pivot);
    // Column and row of a 3 × 3 grid: Right is 5, so column 2 and row 1 give (1, 0.5).
    return Vec2(place % 3, 2 - place / 3) / 2.0f;
}

void UIElement::Describe(Schema& schema) {
    DESCRIBE_FIELDS(depth_, alpha_);
}

int UIElement::Depth() const {
    if (depth_) return *depth_;
    const Ref<Object> parent = GetObject()->Parent();
    const Ref<UIElement> above = parent ? parent->GetComponentInParent<UIElement>() : nullptr;
    // A panel starts its own count, so its depth does not pass to the elements below it.
    return above && !above->GetComponent<Panel>() ? above->Depth() : 0;
}
