/*
 * Drives the components' hooks and routines through each tick and carries out what they asked for
 * at its end. A component that goes live joins one list for each tick hook it overrides, and
 * `RunHook` walks those lists after running the starts that are due. Hooks may change the scene
 * while a walk is under way, so destruction, scene loads and the closing of gaps in the lists wait
 * for `EndTick`.
 */
#include "engine/scene/scene.h"

#include "engine/core/clock.h"
#include "engine/core/guarded.h"
#include "engine/core/prefetch.h"
#include "engine/scene/running_routine.h"
#include "engine/scene/template.h"

namespace {

// Objects are fetched at a shorter distance because their address is read from the component: at
// step 4 the object of component 8 is fetched, and that component itself was fetched at step 0.
constexpr size_t kComponentsAhead = 8, kObjectsAhead = 4;
/// As much of a component as its hooks read, about.
constexpr size_t kComponentBytes = 256;

int CountTree(const std::vector<std::unique_ptr<Object>>& objects) {
    int count = 0;
    for (const auto& object : objects) count += 1 + CountTree(object->OwnedChildren());
    return count;
}

}  // namespace

Scene::Scene() = default;
// Destroy hooks may call back into the scene, so they run here, while its members still exist.
Scene::~Scene() {
    Clear();
}

Ref<Object> Scene::Find(std::string_view name) const {
    for (const auto& root : roots_) {
        if (Ref<Object> found = root->Find(name)) return found;
    }
    return {};
}

int Scene::ObjectCount() const {
    return CountTree(roots_);
}

void Scene::Call(Component& component, void (Component::*hook)()) {
    try {
        (component.*hook)();
    } catch (const std::exception& fault) {
        Log::Error("{} on {}: {}", NameOf(typeid(component)), component.object_->Path(), fault.what());
    }
}

void Scene::OnLiveChanged(Component& component) {
    // Bit n of the mask stands for list n: a mask of 5 means lists 0 and 2.
    for (size_t hook = 0; hook < kTickHooks; ++hook) {
        if (!(component.tickHooks_ & 1 << hook)) continue;
        std::vector<Component*>& live = live_[hook];
        if (component.live_) {
            component.liveIndex_[hook] = uint32_t(live.size());
            live.push_back(&component);
        } else {
            // Blanked rather than erased, so that a walk in progress and the indices held by other
            // components stay right.
            live[component.liveIndex_[hook]] = nullptr;
            liveHasHoles_ = true;
        }
    }
    if (component.live_) {
        if (!component.started_) unstarted_.push_back(&component);
        Call(component, &Component::OnEnable);
    } else {
        Call(component, &Component::OnDisable);
    }
}

void Scene::RunStarts() {
    // A start may create components that join this list, so walk it by index.
    for (size_t i = 0; i < unstarted_.size(); ++i) {
        Component* component = unstarted_[i];
        // One that a modal object holds back stays listed for a later call. One switched off and
        // on before its start is listed twice; `started_` stops the second run.
        if (!component || !component->live_ || component->started_ || !Runs(*component->object_)) continue;
        component->started_ = true;
        Call(*component, &Component::OnStart);
    }
    std::erase_if(unstarted_,
                  [](Component* component) { return !component || !component->live_ || component->started_; });
}

void Scene::RunHook(TickHook which) {
    static constexpr void (Component::*kHooks[])() = {&Component::OnPhysicsStep, &Component::OnFrame,
                                                      &Component::OnAnimate, &Component::OnAfterFrame};
    const auto hook = kHooks[int(which)];
    RunStarts();
    // What is enabled during the walk waits for the next one, or switching it off and on would run it twice.
    const std::vector<Component*>& live = live_[int(which)];
    // Walked by index, since a hook that enables a component may make the list move its storage.
    for (size_t i = 0, count = live.size(); i < count; ++i) {
        // Between two pictures the caches forget the components and their objects, which lie all over memory: they are
        // fetched a few ahead, each after what leads to it.
        if (i + kComponentsAhead < count && live[i + kComponentsAhead]) {
            Prefetch(live[i + kComponentsAhead], kComponentBytes);
        }
        if (i + kObjectsAhead < count && live[i + kObjectsAhead]) {
            Prefetch(live[i + kObjectsAhead]->object_, sizeof(Object));
        }
        Component* component = live[i];
        // `started_` can still be false here: a hook earlier in this walk may have ended the modal
        // state that held the start back.
        if (component && component->started_ && Runs(*component->object_)) Call(*component, hook);
    }
}

RoutineHandle Scene::StartRoutine(Component& owner, Routine routine) {
    if (!owner.IsActive()) {
        Log::Info("{} is inactive, so its routine does not start", owner.object_->Path());
        return {};
    }
    // Held by pointer, so `running` stays valid if the first step starts more routines and the
    // list grows.
    RunningRoutine& running = *routines_.emplace_back(std::make_unique<RunningRoutine>());
    running.routine = std::move(routine);
    running.owner = &owner;
    running.epoch = owner.routineEpoch_;
    // Runs up to the first wait inside this call. Owner and epoch are set before it, because
    // `IsAlive` needs both.
    running.routine.Step();
    return RoutineHandle(&running);
}

void Scene::RunRoutines(Wait::Phase phase) {
    // Routines started during the walk lie beyond `count` and are first polled in a later phase.
    for (size_t i = 0, count = routines_.size(); i < count; ++i) {
        RunningRoutine& running = *routines_[i];
        if (!running.IsAlive() || !Runs(*running.owner->object_)) continue;
        Guarded("a routine's condition", [&] { running.routine.Poll(phase); });
    }
}

void Scene::Broadcast(const Delegate<void(Component&)>& hook) {
    // Works on a collected list and does not ask `Runs`, so it also reaches disabled components
    // and what a modal object keeps waiting.
    for (Component* component : FindComponents<Component>()) {
        Guarded(component->Name(), [&] { hook(*component); });
    }
}

void Scene::EndTick() {
    for (Fuse& fuse : fuses_) {
        if (!fuse.object || !Runs(*fuse.object)) continue;
        // With a delta of 0.02, a fuse of 0.05 goes to 0.03, 0.01, then -0.01, and burns out on
        // the third tick. It stands still while a modal object holds its object back.
        if ((fuse.seconds -= Clock::Delta()) <= 0) fuse.object->Destroy();
    }
    DestroyDoomed();
    std::erase_if(fuses_, [](const Fuse& fuse) { return !fuse.object; });

    if (nextScene_) {
        // The request is emptied before any hook runs, so a `Load` called from a hook below is
        // kept for the next tick.
        name_ = *std::exchange(nextScene_, {});
        DestroyRoots(false);
        Template::FromFile("scenes/" + name_ + ".xml").Instantiate();
    }

    std::erase_if(routines_, [](const auto& running) { return !running->IsAlive(); });
    if (std::exchange(liveHasHoles_, false)) {
        for (size_t hook = 0; hook < kTickHooks; ++hook) {
            std::erase(live_[hook], nullptr);
            // Closing a hole shifts what follows: in A, hole, C, the last moves from 2 to 1.
            // Without the new index, disabling C would blank the wrong slot.
            for (size_t i = 0; i < live_[hook].size(); ++i) live_[hook][i]->liveIndex_[hook] = uint32_t(i);
        }
    }
}

void Scene::Retire(Component& component) {
    // Marked first, so each component is retired once, even if a hook leads back here.
    if (std::exchange(component.destroyed_, true)) return;
    component.StopAllRoutines();
    component.SyncLive();
    Call(component, &Component::OnDestroy);
}

void Scene::DestroyDoomed() {
    // Destroy hooks may doom more, or add to what is going.
    while (!doomedObjects_.empty() || !doomedComponents_.empty()) {
        // The list is taken out whole, so hooks can add to a fresh one, which the outer loop then
        // picks up.
        for (Component* component : std::exchange(doomedComponents_, {})) {
            if (!component) continue;
            Retire(*component);
            component->object_->Remove(component);
        }
        for (Object* object : std::exchange(doomedObjects_, {})) {
            if (!object) continue;
            // Repeats until a pass finds nothing new, as a destroy hook may add components to the
            // tree that is going.
            for (bool retiredAny = true; std::exchange(retiredAny, false);) {
                for (Component* component : object->GetComponentsInChildren<Component>(Search::All)) {
                    retiredAny |= !component->destroyed_;
                    Retire(*component);
                }
            }
            // The returned owner is dropped at once, which deletes the object and all below it,
            // after all their hooks have run.
            object->Detach();
        }
    }
}

void Scene::DestroyRoots(bool keptToo) {
    for (const auto& root : roots_) {
        if (keptToo || !root->keep_) root->Destroy();
    }
    DestroyDoomed();
}

// Loops because a destroy hook may create new roots.
void Scene::Clear() {
    while (!roots_.empty()) DestroyRoots(true);
    routines_.clear();
}
