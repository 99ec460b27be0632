/*
 * Adds up the pixels drawn under each name. A polygon is cut to the view, its area is turned into
 * pixels, and the sum goes through the scoped `Add` to `AddToFrame`, which alone changes the
 * counts.
 */
#include "engine/render/pixel_tally.h"

#include <vector>

namespace {

/// The part of a convex polygon on one side of the line where the coordinate `axis` is `at`: below it or above it.
std::vector<Vec2> Cut(const std::vector<Vec2>& polygon, int axis, float at, bool below) {
    std::vector<Vec2> kept;
    const auto inside = [&](Vec2 point) { return below ? point[axis] <= at : point[axis] >= at; };
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        if (inside(a)) kept.push_back(a);
        if (inside(a) == inside(b)) continue;
        // The ends lie on different sides, so their coordinates differ and the divisor isn't zero.
        // From 2 to 6, a line at 3 cuts at 0.25.
        kept.push_back(Lerp(a, b, (at - a[axis]) / (b[axis] - a[axis])));
    }
    return kept;
}

}  // namespace

double PixelTally::AreaInside(std::span<const Vec2> polygon, const Rect& rect) {
    std::vector<Vec2> part(polygon.begin(), polygon.end());
    for (int axis = 0; axis < 2; ++axis) {
        part = Cut(part, axis, rect.Min()[axis], false);
        part = Cut(part, axis, rect.Max()[axis], true);
    }
    // The cross products add up to twice the signed area: 12 for a rectangle of 2 by 3, so 6. The
    // sign depends on the winding and is dropped. A polygon cut away entirely gives 0.
    double twice = 0;
    for (size_t i = 0; i < part.size(); ++i) {
        const Vec2 a = part[i], b = part[(i + 1) % part.size()];
        twice += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
    }
    return std::abs(twice) / 2;
}

void PixelTally::Add(const std::string& what, std::span<const Batch::Vertex> polygon, bool opaque, const Rect& view,
                     float pixelsPerUnit) {
    std::vector<Vec2> corners;
    for (const Batch::Vertex& vertex : polygon) corners.emplace_back(vertex.x, vertex.y);
    // Area grows with the square of the scale: 1.5 square units at 20 pixels a unit are 600
    // pixels.
    Add(what, AreaInside(corners, view) * pixelsPerUnit * pixelsPerUnit, opaque);
}

void PixelTally::Add(const std::string& what, double pixels, bool opaque) {
    AddToFrame(scope_ + what, pixels, opaque);
}

void PixelTally::AddToFrame(const std::string& what, double pixels, bool opaque) {
    // A new name starts from zero.
    Count& count = counts_[what];
    (opaque ? count.opaque : count.blended) += pixels;
    ++count.polygons;
}
