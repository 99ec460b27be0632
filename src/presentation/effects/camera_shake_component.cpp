#include "presentation/effects/camera_shake_component.h"

#include "engine/render/camera.h"
#include "engine/scene/schema.h"
#include "engine/tween/tween.h"

REGISTER_COMPONENT(CameraShakeComponent);

void CameraShakeComponent::Describe(Schema& schema) {
    DESCRIBE_FIELDS(seconds, strength, joltsPerSecond);
}

void CameraShakeComponent::OnEnable() {
    const Ref<Camera> camera = Camera::Main();
    if (camera && camera->WorldRect().Contains(Vec2(Position()))) Shake(seconds, strength, joltsPerSecond);
}

void CameraShakeComponent::Shake(float seconds, float strength, int joltsPerSecond) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    // A shake always ends where it began, so the last one must end before the next one measures that place.
    Tween::CompleteOf(camera->GetObject());
    Tween::Shake(camera, seconds, strength, joltsPerSecond);
}
