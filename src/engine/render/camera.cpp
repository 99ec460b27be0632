/*
 * Keeps the enabled cameras in a list held by `Graphics`, which `OnEnable` and `OnDisable`
 * maintain and the static lookups search. The conversions all rest on `WorldRect`, and so on
 * `HalfExtent`, which follows the window's shape; results go stale when that changes.
 */
#include "engine/render/camera.h"

#include "engine/render/graphics.h"
#include "engine/scene/schema.h"

REGISTER_COMPONENT(Camera);

Ref<Camera> Camera::Main() {
    for (Camera* camera : Graphics::Get().cameras_) {
        if (camera->main) return camera;
    }
    return {};
}

Ref<Camera> Camera::ForLayer(int layer) {
    Camera* topmost = nullptr;
    for (Camera* camera : Graphics::Get().cameras_) {
        // At equal depth the camera later in the list wins.
        if (camera->Sees(layer) && (!topmost || camera->depth >= topmost->depth)) topmost = camera;
    }
    return topmost;
}

void Camera::Describe(Schema& schema) {
    std::optional<std::string> layers;
    DESCRIBE_FIELDS(size, depth, layers, clear, viewport, main);
    if (!layers) return;
    // Named layers replace the default mask: layers numbered 0 and 3 give 1 | 8 = 9.
    layerMask = 0;
    for (const std::string_view layer : Split(*layers, ", ")) layerMask |= 1u << LayerNumber(layer);
}

void Camera::OnEnable() {
    Graphics::Get().cameras_.push_back(this);
}

void Camera::OnDisable() {
    std::erase_if(Graphics::Get().cameras_, [&](const Ref<Camera>& camera) { return camera.Get() == this; });
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
    const Rect world = WorldRect();
    return {(Vec2(point) - world.Min()) / world.Size(), point.z};
}

Vec3 Camera::ViewportToWorld(Vec3 point) const {
    const Rect world = WorldRect();
    return {world.Min() + Vec2(point) * world.Size(), point.z};
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    // With a viewport from x 0.5 and 0.5 wide, the camera's middle lands at 0.5 + 0.5 * 0.5 = 0.75
    // of the screen's width.
    return {(viewport.Min() + Vec2(WorldToViewport(point)) * viewport.Size()) * Graphics::Get().Shape().Size(),
            point.z};
}

Vec3 Camera::ScreenToWorld(Vec3 point) const {
    const Vec2 screen = Graphics::Get().Shape().Size();
    return ViewportToWorld({(Vec2(point) / screen - viewport.Min()) / viewport.Size(), point.z});
}

Vec2 Camera::HalfExtent() const {
    return size * Graphics::Get().Shape().Size() * viewport.Size() / kScreenSize.y;
}

Affine Camera::Frame() const {
    const Vec2 half = HalfExtent();
    return {{half.x, 0}, {0, half.y}, Position()};
}
