/*
 * Solves a limb of two bones in the plane, using local positions, angles and scales. PoseWithin
 * carries a pose up the hierarchy and Into carries one down. ReachWithLimb uses Into to bring the
 * goal into the space that holds the top bone, then turns top, middle and end in that order.
 */
#include "engine/animation/limb.h"

namespace {

constexpr float kShortestBone = 1e-4f;

Vec2 Turned(Vec2 point, float degrees) {
    if (degrees == 0) return point;
    const float c = std::cos(degrees * kDegToRad);
    const float s = std::sin(degrees * kDegToRad);
    return {c * point.x - s * point.y, s * point.x + c * point.y};
}

float Heading(Vec2 direction) {
    return std::atan2(direction.y, direction.x) * kRadToDeg;
}

void TurnTowards(Object& bone, float degrees, float weight) {
    const float from = bone.LocalAngle();
    // Adding 180 before the wrap and taking it off after gives the short way round: from 170 to
    // -170 is a turn of 20, not -340.
    bone.SetLocalAngle(from + (WrapDegrees(degrees - from + 180) - 180) * weight);
}

/// Takes a pose from `root`'s space into that of `bone`.
PlanePose Into(const Object& bone, const Object& root, PlanePose pose) {
    if (&bone == &root) return pose;
    // The parents' transforms are undone first, from the root down, so `root` must be `bone` or
    // lie above it.
    pose = Into(*bone.Parent(), root, pose);
    const Vec2 scale = bone.LocalScale();
    const Vec2 local = Turned(pose.position - Vec2(bone.LocalPosition()), -bone.LocalAngle());
    return {scale.x * scale.y == 0 ? local : local / scale, pose.angle - bone.LocalAngle()};
}

}  // namespace

PlanePose PoseWithin(const Object& bone, const Object& ancestor) {
    PlanePose pose;
    for (const Object* link = &bone; link && link != &ancestor; link = link->Parent()) {
        // Scale, then turn, then shift: a bone at (1, 0) under a parent at (2, 0) turned by 90
        // degrees ends at (2, 1).
        pose.position =
            Vec2(link->LocalPosition()) + Turned(pose.position * Vec2(link->LocalScale()), link->LocalAngle());
        pose.angle += link->LocalAngle();
    }
    return pose;
}

bool IsLimbEnd(const Object& end, const Object& root) {
    const Object* link = &end;
    for (int i = 0; i < 3; ++i, link = link->Parent()) {
        if (!link || link == &root) return false;
    }
    // `link` is now the parent of the top bone. It must lie within the root for Into to get there
    // from the limb.
    return link && link->IsWithin(&root);
}

float BendOf(const Object& end) {
    const Object& middle = *end.Parent();
    const Vec2 upper = middle.LocalPosition();
    const Vec2 lower = Turned(end.LocalPosition(), middle.LocalAngle());
    // The sign of the cross product tells the side. A straight limb gives 0 and counts as 1.
    return upper.x * lower.y - upper.y * lower.x < 0 ? -1 : 1;
}

void ReachWithLimb(Object& end, const Object& root, PlanePose goal, float bend, float weight, float angleWeight) {
    Object& middle = *end.Parent();
    Object& top = *middle.Parent();
    goal = Into(*top.Parent(), root, goal);

    const Vec2 upper = middle.LocalPosition() * top.LocalScale();
    const Vec2 lower = end.LocalPosition() * middle.LocalScale() * top.LocalScale();
    const Vec2 reach = goal.position - Vec2(top.LocalPosition());
    const float a = glm::length(upper);
    const float b = glm::length(lower);
    // A bone without length would make the division below fail, so the whole limb, the end's angle
    // included, is left as it is.
    if (a < kShortestBone || b < kShortestBone) return;

    // The law of cosines gives the bend at the middle joint: lengths 1 and 1 with a squared reach
    // of 2 give 0, a right angle. The clamp straightens the limb for a goal too far away and folds
    // it for one too near.
    const float cosine = std::clamp((glm::dot(reach, reach) - a * a - b * b) / (2 * a * b), -1.0f, 1.0f);
    const float sine = bend * std::sqrt(1 - cosine * cosine);
    const float upperHeading = Heading(upper);
    TurnTowards(top, Heading(reach) - Heading({a + b * cosine, b * sine}) - upperHeading, weight);
    TurnTowards(middle, Heading({cosine, sine}) + upperHeading - Heading(lower), weight);
    // Comes last because it reads the angles just set, and so makes up for however far the weight
    // let them turn.
    TurnTowards(end, goal.angle - top.LocalAngle() - middle.LocalAngle(), angleWeight);
}
