/*
 * Combines a component's own state with its object's activity and tells the scene only when the
 * result changes; routines and destruction are handed to the scene too.
 */
#include "engine/scene/component.h"

#include "engine/scene/scene.h"

namespace {

Routine CallAfter(float seconds, Callback callback) {
    co_await Seconds(seconds);
    callback();
}

}  // namespace

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    SyncLive();
}

void Component::SyncLive() {
    const bool live = created_ && enabled_ && !destroyed_ && object_->IsActive();
    if (live == live_) return;
    // Stored before the scene is told, so a nested call compares with the new state.
    live_ = live;
    Scene::Get().OnLiveChanged(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return Scene::Get().StartRoutine(*this, std::move(routine));
}

RoutineHandle Component::After(float seconds, Callback callback) {
    return StartRoutine(CallAfter(seconds, std::move(callback)));
}

void Component::DestroyComponent() {
    Scene::Get().doomedComponents_.push_back(this);
}
