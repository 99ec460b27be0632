/*
 * Resolves a slash-separated path to a visible widget, then to a point where a touch reaches it or
 * a parent that takes touches for it.
 */
#include "drive/widgets.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/parse.h"
#include "engine/scene/object.h"

namespace {

bool Matches(const Object& widget, std::string_view path) {
    auto names = Split(path, "/");
    if (names.empty() || widget.Name() != names.back()) return false;
    // Each object uses up at most one name, from the last backwards, and unmatched parents are
    // skipped: "A/C" fits C inside B inside A.
    for (const Object* object = &widget; object && !names.empty(); object = object->Parent()) {
        if (object->Name() == names.back()) names.pop_back();
    }
    return names.empty();
}

}  // namespace

std::optional<WidgetReport> FindWidget(std::string_view path) {
    std::optional<WidgetReport> best;
    for (WidgetReport& widget : UISystem::Get().VisibleWidgets()) {
        // A later match replaces an earlier one, except that an untappable widget never displaces
        // a tappable one.
        if (Matches(*widget.object, path) && (!best || widget.tappable || !best->tappable)) best = std::move(widget);
    }
    return best;
}

Vec2 TouchPointOf(std::string_view path) {
    const auto widget = FindWidget(path);
    if (!widget) throw std::runtime_error(fmt::format("no widget {} is visible", path));
    if (widget->tappable) return widget->tapPoint;
    // A button's icon or caption stands for the button.
    const Ref<Object> taker = UISystem::Get().TouchAreaAt(widget->rect.Center());
    if (taker && taker != widget->object && widget->object->IsWithin(taker)) return widget->rect.Center();
    throw std::runtime_error(fmt::format("{} would take the touch", taker ? taker->Path() : "nothing"));
}
