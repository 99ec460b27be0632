#include "foundation/components/billboard.h"

#include "engine/render/camera.h"
#include "engine/scene/schema.h"

REGISTER_COMPONENT_AS(Kestrix::Billboard, "Billboard");

namespace Kestrix {

Vec3 Billboard::GetAxis(Axis axis) {
    switch (axis) {
        case Axis::down: return {0, -1, 0};
        case Axis::left: return {-1, 0, 0};
        case Axis::right: return {1, 0, 0};
        case Axis::forward: return {0, 0, 1};
        case Axis::back: return {0, 0, -1};
        default: return {0, 1, 0};
    }
}

void Billboard::Describe(Schema& schema) {
    DESCRIBE_FIELDS(referenceCamera, reverseFace);
    schema.Field("axis", axis, {"up", "down", "left", "right", "forward", "back"});
}

void Billboard::OnCreate() {
    if (!referenceCamera) referenceCamera = Camera::Main();
}

void Billboard::OnStart() {
    // A camera of the same scene is not enabled yet when the create hooks run.
    if (!referenceCamera) referenceCamera = Camera::Main();
}

void Billboard::OnAfterFrame() {
    if (!referenceCamera) return;
    const Vec3 up = GetAxis(axis);
    // An up along the line of sight cannot also face the camera: the object lies flat, and its up wins.
    const Vec3 facing = up.z == 0 ? GetAxis(Axis::back) : GetAxis(Axis::up);
    const Vec3 forward = reverseFace ? -facing : facing;
    const Quat inCameraSpace = glm::quat_cast(glm::mat3(glm::cross(up, forward), up, forward));
    GetObject()->SetRotation(referenceCamera->GetObject()->Rotation() * inCameraSpace);
}

}  // namespace Kestrix
