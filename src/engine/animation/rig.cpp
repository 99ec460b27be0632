/*
 * Answers lookups by time and by name for the shared rig data, without changing it.
 */
#include "engine/animation/rig.h"

#include <algorithm>
#include <cmath>

float AnimationClip::Travel(int axis, float time) const {
    if (!root[axis]) return 0;
    // A reversed track is read from its end: 0.25 becomes 0.75, and in a loop 1.5 becomes -0.5.
    if (rootReversed[axis]) time = 1 - time;
    return loop ? root[axis]->Unwrapped(time) : root[axis]->At(time);
}

float AnimationClip::Wrap(float time) const {
    // In a loop 2.25 gives 0.25 and exactly 1 gives 0, while a clip that does not loop stays at 1.
    return loop ? time - std::floor(time) : std::clamp(time, 0.0f, 1.0f);
}

int Rig::Layer::Find(std::string_view stateName) const {
    for (size_t i = 0; i < states.size(); ++i) {
        if (states[i].clip.name == stateName) return static_cast<int>(i);
    }
    return -1;
}

const AnimationClip* Rig::FindClip(std::string_view name) const {
    for (const AnimationClip& clip : clips) {
        if (clip.name == name) return &clip;
    }
    // Reached only if no separate clip has the name, so such a clip hides a state of the same
    // name.
    const int state = layers.empty() ? -1 : layers[0].Find(name);
    return state < 0 ? nullptr : &layers[0].states[state].clip;
}
