#pragma once

#include "engine/core/math.h"

class Widget;

namespace Kestrix::RectExtensions {

/// Between two opposite corners, in either order.
Rect GetRect(Vec3 corner, Vec3 otherCorner);
/// A square about a point.
Rect GetRect(Vec3 centre, float size);
/// The zero rectangle if there is no widget.
Rect GetWorldRect(const Widget* widget);

/// The smallest that holds both.
Rect Extends(const Rect& rect, const Rect& other);
/// Moves the least corner out; the greatest stays.
Rect Extends(const Rect& rect, Vec2 margin);
Rect Extends(const Rect& rect, float margin);

}  // namespace Kestrix::RectExtensions
