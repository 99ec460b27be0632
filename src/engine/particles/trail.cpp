/*
 * Keeps a list of places the object has passed and draws them as one ribbon. `OnAfterFrame` ages
 * the points, drops the expired ones from the back and adds the current place at the front once
 * the object has moved far enough. `Draw` joins neighbouring points with quads, whose width and
 * colour follow each point's age.
 */
#include "engine/particles/trail.h"

#include "engine/core/clock.h"
#include "engine/render/painter.h"
#include "engine/scene/schema.h"

REGISTER_COMPONENT(Trail);

namespace {
/// Points closer than this share of the width would only kink the ribbon.
constexpr float kLeastSpacing = 0.05f;
}  // namespace

void Trail::Describe(Schema& schema) {
    Renderer::Describe(schema);
    DESCRIBE_FIELDS(life_, width_, widthOverLife_, emitting_, jump_);
    fading_.Describe(schema);
}

void Trail::OnDisable() {
    Clear();
}

void Trail::SetEmitting(bool emitting) {
    // Without this, the ribbon would bridge the gap between where it was switched off and where it
    // resumes.
    if (emitting && !emitting_) Clear();
    emitting_ = emitting;
}

void Trail::OnAfterFrame() {
    for (Point& point : points_) point.age += Clock::Delta();
    while (!points_.empty() && points_.back().age >= life_) points_.pop_back();
    if (!emitting_) return;

    const Vec2 position = Position();
    if (!points_.empty()) {
        const float unit = std::abs(GetObject()->WorldScale().y);
        const float moved = glm::distance(position, points_.front().position);
        if (moved <= kLeastSpacing * width_ * unit) return;
        // Wiped before the new point is added, so the ribbon starts afresh at the destination.
        if (moved > jump_ * unit) Clear();
    }
    points_.push_front({position, 0});
}

void Trail::Draw(Painter& painter) {
    if (points_.size() < 2) return;
    // The object is drawn a little behind its newest point, and the ribbon must not run ahead of it.
    const Vec2 head = points_.front().age == 0 ? painter.Transform().origin : points_.front().position;
    const auto at = [&](size_t i) { return i == 0 ? head : points_[std::min(i, points_.size() - 1)].position; };
    const float halfWidth = width_ / 2 * std::abs(GetObject()->WorldScale().y);
    painter.SetTransform({});
    painter.SetAdditive(material_.additive);

    Painter::Vertex quad[4];
    for (size_t i = 0; i < points_.size(); ++i) {
        const float age = points_[i].age / life_;
        // The direction runs between the neighbours on either side, which smooths the corners. The
        // first point uses its stored place, because the drawn head may lie on the second point
        // and leave no direction; `at` repeats the last point at the tail.
        const Vec2 along = (i == 0 ? points_[0].position : at(i - 1)) - at(i + 1);
        const float reach = halfWidth * widthOverLife_.Evaluate(age) / std::max(glm::length(along), 1e-6f);
        const Vec2 side = Vec2(-along.y, along.x) * reach;
        const Color color = material_.color * fading_.At(age);
        quad[2] = {at(i) - side, {1 - age, 0}, color};
        quad[3] = {at(i) + side, {1 - age, 1}, color};
        if (i > 0) painter.DrawPolygon(GetPicture() ? *GetPicture() : Picture::White(), quad);
        // The sides swap places so that the four corners go round the quad's outline without
        // crossing.
        quad[0] = quad[3];
        quad[1] = quad[2];
    }
}
