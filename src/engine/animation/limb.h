#pragma once

#include "engine/scene/object.h"

/// A place and an angle (degrees) in the plane.
struct PlanePose {
    Vec2 position{0};
    float angle = 0;
};

/// Where a bone is in the plane of one of its ancestors. Turns about x and y on the way are left out.
PlanePose PoseWithin(const Object& bone, const Object& ancestor);

/// True if the bone has two bones above it, below `root`.
bool IsLimbEnd(const Object& end, const Object& root);

/// 1 or -1: the way that the joint above `end` is bent now.
float BendOf(const Object& end);

/// Turns the two bones above `end` so that it comes as near to the goal, given in `root`'s space, as they reach.
/// The weights blend from the present pose.
void ReachWithLimb(Object& end, const Object& root, PlanePose goal, float bend, float weight, float angleWeight);
