#pragma once

#include "engine/render/affine.h"

class Object;

/// An object's pose as a cut-out. A turn about y only decides which way it faces, a turn about x foreshortens it but
/// never to nothing, and neither changes which of its parts is in front.
struct FlatPose {
    /// Works down from the root.
    static FlatPose Of(const Object& object);
    /// The pose of a child of the object that has this one.
    FlatPose Child(const Object& child) const;

    Affine plane;
    float z = 0;
    float zScale = 1;
    Quat rotation{1, 0, 0, 0};  ///< The true one, in the world.
};
