#include "engine/render/flat_pose.h"

#include "engine/scene/object.h"

namespace {

constexpr float kLeastForeshortening = 0.5f;  // Of its height, for a cut-out that is seen edge on.
constexpr float kTolerance = 1e-3f;

/// The turn as it shows in the picture's plane; it can always be inverted.
glm::mat2 Flatten(const Quat& rotation) {
    const glm::mat3 turn = glm::mat3_cast(rotation);
    const glm::mat2 projected(turn);
    const Vec3 normal = turn[2];
    if (glm::length(Vec2(normal)) < kTolerance) return projected;

    // The projection keeps lengths along the hinge, and scales those across it by normal.z, which is replaced here.
    const Vec2 across = glm::normalize(Vec2(normal));
    const Vec2 hinge(-across.y, across.x);
    const Vec2 localHinge = hinge * projected;
    const Vec2 localAcross(localHinge.y, -localHinge.x);
    const float scale = glm::mix(std::max(std::abs(normal.z), kLeastForeshortening), 1.0f, across.x * across.x);
    const float facing = normal.z < -kTolerance ? -1 : 1;
    return glm::outerProduct(hinge, localHinge) + glm::outerProduct(across, localAcross) * (facing * scale);
}

}  // namespace

FlatPose FlatPose::Of(const Object& object) {
    return (object.Parent() ? Of(*object.Parent()) : FlatPose()).Child(object);
}

FlatPose FlatPose::Child(const Object& child) const {
    const Quat& turn = child.LocalRotation();
    const Vec3 position = child.LocalPosition(), scale = child.LocalScale();
    const Quat worldTurn = rotation * turn;

    Affine local{.origin = position};
    if (turn.x == 0 && turn.y == 0) {
        const float c = 1 - 2 * turn.z * turn.z, s = 2 * turn.z * turn.w;
        local.x = {c * scale.x, s * scale.x};
        local.y = {-s * scale.y, c * scale.y};
    } else {
        // Taken from the world turns, so that a child can undo its parent's.
        const glm::mat2 relative = glm::inverse(Flatten(rotation)) * Flatten(worldTurn);
        local.x = relative[0] * scale.x;
        local.y = relative[1] * scale.y;
    }
    return {plane * local, z + position.z * zScale, zScale * std::abs(scale.z), worldTurn};
}
