#pragma once

#include "foundation/behaviour/cached_behaviour.h"

class Camera;

namespace Kestrix {

/// Keeps its object's z axis pointing back at the camera, or with `reverseFace` the way that the camera looks.
class Billboard : public CachedBehaviour {
public:
    enum class Axis { up, down, left, right, forward, back };

    static Vec3 GetAxis(Axis axis);

    void Describe(Schema& schema) override;
    void OnCreate() override;
    void OnStart() override;
    void OnAfterFrame() override;

    Ref<Camera> referenceCamera;  ///< The main camera, unless the template names another.
    bool reverseFace = false;
    Axis axis = Axis::up;  ///< The camera's axis that is the object's up.
};

}  // namespace Kestrix
