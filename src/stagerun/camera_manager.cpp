/*
 * Combines three camera effects whose order within a frame matters. The follow is applied in both
 * passes, and a timed move is applied after it in the later pass, so the move decides the position
 * while it lasts. The slow motion changes the global time scale instead of the view.
 * InitCameraSetting must run before ReleaseCamera, which restores the view saved there.
 */
#include "stagerun/camera_manager.h"

#include "engine/core/clock.h"
#include "engine/render/camera.h"
#include "engine/scene/schema.h"

REGISTER_COMPONENT(CameraManager);

namespace {

/// A timed move never shows anything above this height, unless its centre stays below `kFreeHeight`.
constexpr float kTopEdge = 20.5f, kFreeHeight = 2.5f;

}  // namespace

void CameraManager::InitCameraSetting() {
    vOriginPos = Camera::Main()->Position();
    fOriginSize = Camera::Main()->size;
}

// Starts from the present view, so a call during a move carries on from where the camera is.
void CameraManager::SetCamera(Vec3 moveVector, float zoomSize, float duration) {
    currentDelayTime = 0;
    moveDuration = duration;
    vCurrentPos = Camera::Main()->Position();
    vTargetPos = moveVector;
    fCurrentSize = Camera::Main()->size;
    fTargetSize = zoomSize;
    moveCamera = true;
}

void CameraManager::SetSlowMotion(float duration, float scale) {
    if (scale >= 1) return;
    slowDelayTime = 0;
    slowDuration = duration;
    slowScale = scale;
    slowPingpong = slowMotion = true;
}

void CameraManager::SetFollow(Object* trans, Vec3 modify) {
    followTrans = trans;
    modifyPosition = modify;
}

void CameraManager::ReleaseCamera() {
    Camera::Main()->SetPosition(vOriginPos);
    Camera::Main()->size = fOriginSize;
    slowMotion = moveCamera = false;
    Clock::SetTimeScale(1);
}

void CameraManager::Follow() const {
    if (followTrans) Camera::Main()->GetObject()->SetXY(followTrans->Position() + modifyPosition);
}

void CameraManager::OnFrame() {
    Follow();
    if (slowMotion) UpdateSlowMotion();
}

void CameraManager::UpdateSlowMotion() {
    // Tested before the division, so a duration of 0 does not divide by zero.
    if (slowDelayTime >= slowDuration) {
        slowDelayTime = 0;
        // The exchange ends the fall the first time and keeps the motion on for the rise; the
        // second time it yields false and stops it. Falling to 0.4, the scale is 0.7 halfway down.
        slowMotion = std::exchange(slowPingpong, false);
        return;
    }
    const float share = slowDelayTime / slowDuration;
    Clock::SetTimeScale(slowPingpong ? Lerp(1.0f, slowScale, share) : Lerp(slowScale, 1.0f, share));
    slowDelayTime += Clock::UnscaledDelta();
}

void CameraManager::OnAfterFrame() {
    Follow();
    if (!moveCamera) return;
    currentDelayTime += Clock::UnscaledDelta();
    moveCamera = currentDelayTime < moveDuration;
    // The last step uses exactly 1, so the move lands on its target however long the frame was,
    // and a zero duration jumps there at once.
    const float t = moveCamera ? currentDelayTime / moveDuration : 1;
    Camera& camera = *Camera::Main();
    camera.size = Lerp(fCurrentSize, fTargetSize, t * t);
    float y = Lerp(vCurrentPos.y, vTargetPos.y, t);
    // Relies on the size set just above: at size 8 the centre may rise to 12.5.
    if (y > kFreeHeight) y = std::min(y, kTopEdge - camera.size);
    // Height moves evenly while zoom and x start slowly: at half time the zoom has covered a
    // quarter of its way and x a sixteenth.
    camera.GetObject()->SetXY({Lerp(vCurrentPos.x, vTargetPos.x, t * t * t * t), y});
}
