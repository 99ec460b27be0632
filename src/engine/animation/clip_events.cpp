/*
 * Finds the events that a step of time passes and calls them later, with due_ holding them in
 * between.
 */
#include "engine/animation/clip_events.h"

#include "engine/core/guarded.h"
#include "engine/scene/action.h"
#include "engine/scene/component.h"

void ClipEvents::Collect(const AnimationClip& clip, double from, double to, bool starting) {
    if (clip.events.empty()) return;
    const double firstLap = clip.loop ? std::floor(from) : 0;
    const double lastLap = clip.loop ? std::floor(to) : 0;
    // Times count laps: a looping clip that goes from 0.9 to 1.2 is searched in laps 0 and 1, so
    // its event at 0.1 is found at 1.1.
    for (double lap = firstLap; lap <= lastLap; ++lap) {
        for (const AnimationClip::Event& event : clip.events) {
            const double time = lap + event.time;
            if ((time > from || (starting && time == from)) && time <= to) due_.push_back(event);
        }
    }
}

void ClipEvents::Raise(Component& owner) {
    // The list is emptied before the first call, so what a method causes to be collected waits for
    // the next Raise.
    for (const AnimationClip::Event& event : std::exchange(due_, {})) {
        const Ref<Object> object = owner.GetObject();
        if (object->IsDoomed()) return;
        const BoundMethod method = FindMethod(*object, event.method);
        Guarded(event.method, [&] { method({static_cast<double>(event.argument), event.text, object}); });
    }
}
