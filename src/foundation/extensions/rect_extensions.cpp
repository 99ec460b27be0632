/*
 * Builds rectangles from points, a size or a widget, and enlarges them by moving their corners.
 */
#include "foundation/extensions/rect_extensions.h"

#include "engine/ui/widget.h"

namespace Kestrix::RectExtensions {

Rect GetRect(Vec3 corner, Vec3 otherCorner) {
    // Each axis is sorted on its own, so corners (3, 0) and (1, 2) give (1, 0) to (3, 2).
    return Rect::Between(glm::min(corner, otherCorner), glm::max(corner, otherCorner));
}

Rect GetRect(Vec3 centre, float size) {
    return Rect::Around(centre, Vec2(size));
}

Rect GetWorldRect(const Widget* widget) {
    if (!widget) return {};
    const Object& object = *widget->GetObject();
    const Rect local = widget->LocalRect();
    return Rect::Between(object.ToWorld({local.Min(), 0}), object.ToWorld({local.Max(), 0}));
}

Rect Extends(const Rect& rect, const Rect& other) {
    return Rect::Between(glm::min(rect.Min(), other.Min()), glm::max(rect.Max(), other.Max()));
}

Rect Extends(const Rect& rect, Vec2 margin) {
    // A margin of (1, 1) turns (0, 0) to (4, 4) into (-1, -1) to (4, 4).
    return Rect::Between(rect.Min() - margin, rect.Max());
}

Rect Extends(const Rect& rect, float margin) {
    return Extends(rect, Vec2(margin));
}

}  // namespace Kestrix::RectExtensions
