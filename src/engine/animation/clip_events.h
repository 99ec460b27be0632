#pragma once

#include <vector>

#include "engine/animation/rig.h"

class Component;

/// The clip events that fall due in a tick. They are raised once the pose is written, as they may do anything.
class ClipEvents {
public:
    /// Notes the events after `from` up to and including `to` (unwrapped normalised times), in every lap.
    /// With `starting`, those exactly at `from` count too.
    void Collect(const AnimationClip& clip, double from, double to, bool starting);
    /// Calls the noted methods from the owner's object, and forgets them.
    void Raise(Component& owner);

private:
    std::vector<AnimationClip::Event> due_;
};
