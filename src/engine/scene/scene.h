#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/current.h"
#include "engine/scene/component.h"

/// Owns every object, and calls their components' hooks and routines when the engine tells it to.
class Scene : public Current<Scene> {
public:
    Scene();
    ~Scene();

    /// Replaces all objects that are not kept across scenes by those of `scenes/<name>.xml`, a template like any
    /// other, at the end of the present or next tick. A routine can wait for `IsLoading` to clear.
    void Load(std::string name) { nextScene_ = std::move(name); }
    bool IsLoading() const { return nextScene_.has_value(); }
    const std::string& Name() const { return name_; }

    const std::vector<std::unique_ptr<Object>>& Roots() const { return roots_; }
    /// The first object of that name anywhere; slow.
    Ref<Object> Find(std::string_view name) const;
    template <class T>
    std::vector<Ref<T>> FindComponents(Search search = Search::Active) const {
        std::vector<Ref<T>> found;
        for (const auto& root : roots_) {
            if (search == Search::All || root->IsActive()) root->CollectBelow(found, search);
        }
        return found;
    }
    template <class T>
    Ref<T> FindComponent(Search search = Search::Active) const {
        const auto found = FindComponents<T>(search);
        return found.empty() ? Ref<T>() : found.front();
    }
    int ObjectCount() const;

    /// While this object exists and is active the game's ticks wait: only what is within it gets hooks, routines
    /// and touches, and physics and value tweens stand still.
    void SetModal(Object* root) { modal_ = root; }
    Ref<Object> Modal() const { return modal_ && modal_->IsActive() ? modal_ : Ref<Object>(); }
    /// False for what a modal object keeps waiting.
    bool Runs(const Object& object) const { return !modal_ || !modal_->IsActive() || object.IsWithin(modal_); }

    // The engine's side.

    /// Starts what has not been started, then calls the hook on every enabled component of an active object whose
    /// class overrides it.
    void RunHook(TickHook hook);
    void RunRoutines(Wait::Phase phase);
    /// For the application hooks, which reach everything on an active object.
    void Broadcast(const Delegate<void(Component&)>& hook);
    /// Carries out the destructions and the scene load that were asked for.
    void EndTick();
    /// Destroys everything, kept objects too.
    void Clear();

private:
    friend class Object;
    friend class Component;

    struct Fuse {
        Ref<Object> object;
        float seconds;
    };

    static void Call(Component& component, void (Component::*hook)());
    void OnLiveChanged(Component& component);
    RoutineHandle StartRoutine(Component& owner, Routine routine);
    void RunStarts();
    void DestroyDoomed();
    void Retire(Component& component);
    void DestroyRoots(bool keptToo);

    std::vector<std::unique_ptr<Object>> roots_;
    /// For each tick hook, the enabled components whose class overrides it, in the order of enabling. A disabled
    /// component leaves a hole until the tick's end.
    std::array<std::vector<Component*>, kTickHooks> live_;
    bool liveHasHoles_ = false;
    std::vector<Ref<Component>> unstarted_;
    std::vector<std::unique_ptr<RunningRoutine>> routines_;
    std::vector<Ref<Object>> doomedObjects_;
    std::vector<Ref<Component>> doomedComponents_;
    std::vector<Fuse> fuses_;
    Ref<Object> modal_;
    std::string name_;
    std::optional<std::string> nextScene_;
};
