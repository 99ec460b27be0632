#pragma once

#include "engine/scene/component.h"

/// Moves the main camera: a follow, a timed move with a zoom, and a dip into slow motion. The three are independent,
/// and the last two run on unscaled time.
class CameraManager : public Singleton<CameraManager> {
public:
    void OnFrame() override;
    void OnAfterFrame() override;

    /// Remembers the present view as the one that `ReleaseCamera` restores.
    void InitCameraSetting();
    void SetCamera(Vec3 moveVector, float zoomSize, float duration);
    /// The time scale falls to `scale` over `duration` seconds, and rises again over as many.
    void SetSlowMotion(float duration, float scale);
    void SetFollow(Object* trans, Vec3 modify);
    void ReleaseFollow() { SetFollow(nullptr, Vec3(0)); }
    /// Ends the move and the dip and restores the first view; a follow goes on.
    void ReleaseCamera();
    Vec3 OriginalPosition() const { return vOriginPos; }

private:
    void Follow() const;
    void UpdateSlowMotion();

    Vec3 vOriginPos{0};
    float fOriginSize = 0;

    bool moveCamera = false;
    Vec3 vCurrentPos{0}, vTargetPos{0};
    float fCurrentSize = 0, fTargetSize = 0;
    float moveDuration = 0, currentDelayTime = 0;

    bool slowMotion = false;
    /// It is on its way down.
    bool slowPingpong = false;
    float slowScale = 1, slowDuration = 0, slowDelayTime = 0;

    Ref<Object> followTrans;
    Vec3 modifyPosition{0};
};
