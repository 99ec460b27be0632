/*
 * Finds points on a curve by their share of its length. The constructor samples AtKnot along the
 * segments and sums the distances; At searches that table and hands the matching knot back to
 * AtKnot. Between two samples the speed is only approximately even.
 */
#include "engine/tween/spline.h"

#include <algorithm>

namespace {
constexpr int kSamplesPerSegment = 16;
}

Spline::Spline(std::vector<Vec3> points) : points_(std::move(points)), distances_{0} {
    const auto coincide = [](Vec3 a, Vec3 b) { return glm::distance(a, b) < 1e-5f; };
    points_.erase(std::unique(points_.begin(), points_.end(), coincide), points_.end());
    Vec3 previous = points_.front();
    // A single point adds no samples, so the length stays 0 and At answers that point.
    for (size_t i = 1; i <= (points_.size() - 1) * kSamplesPerSegment; ++i) {
        const Vec3 point = AtKnot(static_cast<float>(i) / kSamplesPerSegment);
        distances_.push_back(distances_.back() + glm::distance(previous, point));
        previous = point;
    }
}

Vec3 Spline::At(float share) const {
    const float distance = share * distances_.back();
    if (distance <= 0) return points_.front();
    if (distance >= distances_.back()) return points_.back();
    const size_t next = std::ranges::upper_bound(distances_, distance) - distances_.begin();
    // The search leaves distances_[next - 1] <= distance < distances_[next], so the divisor is
    // above 0.
    const float within = (distance - distances_[next - 1]) / (distances_[next] - distances_[next - 1]);
    return AtKnot((next - 1 + within) / kSamplesPerSegment);
}

Vec3 Spline::AtKnot(float knot) const {
    const int last = static_cast<int>(points_.size()) - 1;
    // No segment starts at the last knot, so it is read as the final segment at t = 1.
    const int i = std::min(static_cast<int>(knot), last - 1);
    const float t = knot - i;
    const Vec3 from = points_[i], to = points_[i + 1], chord = to - from;
    const Vec3 leaving = i > 0 ? (to - points_[i - 1]) / 2.0f : chord;
    const Vec3 arriving = i + 1 < last ? (points_[i + 2] - from) / 2.0f : chord;
    return from + chord * (t * t * (3 - 2 * t)) + t * (1 - t) * (leaving * (1 - t) - arriving * t);
}
