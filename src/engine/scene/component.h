#pragma once

#include <array>
#include <string>

#include "engine/core/delegate.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"

class Schema;

/// The bases that the engine's walks of the whole scene look for among thousands of components, one bit each, which
/// the base's constructor sets: see `Component::AddWalkMark`.
enum WalkMark : uint8_t {
    kDrawScopeMark = 1 << 0,
    kRendererMark = 1 << 1,
    kUIElementMark = 1 << 2,
    kPanelMark = 1 << 3,
    kWidgetMark = 1 << 4,
    kButtonMark = 1 << 5,
    kUIRootMark = 1 << 6,
};

/// The hooks that the scene calls on every tick.
enum class TickHook : uint8_t { PhysicsStep, Frame, Animate, AfterFrame };
constexpr size_t kTickHooks = 4;

/// A piece of behaviour on an object. The scene calls the hooks; those of a tick reach only enabled components of
/// active objects, in the order in which they were enabled. To be usable in templates, a component's source file
/// says `REGISTER_COMPONENT(Class)` (schema.h).
class Component : public Tracked {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    /// Lists the fields that templates set and the methods that they bind. It must do nothing else, as it is called
    /// for every look-up. An override calls its base's.
    virtual void Describe(Schema& schema) {}

    /// Inside `Instantiate` or `AddComponent`, even on an inactive object. All fields of the template are bound, and
    /// parents come before their children.
    virtual void OnCreate() {}
    /// Inside the call that makes it enabled and active; on creation, after every create hook of the template.
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    /// Once, before its first hook of a tick, so after its creator has set its fields.
    virtual void OnStart() {}
    virtual void OnPhysicsStep() {}
    virtual void OnFrame() {}
    /// After frame hooks and routines, before tweens: the turn of animators and other purely visual motion.
    virtual void OnAnimate() {}
    virtual void OnAfterFrame() {}
    /// At the end of the tick in which destruction was asked for, while references to it are still good.
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) {}
    virtual void OnApplicationFocus(bool focused) {}
    virtual void OnApplicationQuit() {}

    /// The object that carries this component; not yet set in the constructor.
    Ref<Object> GetObject() const { return object_; }
    const std::string& Name() const { return object_->Name(); }
    Vec3 Position() const { return object_->Position(); }
    void SetPosition(Vec3 position) { object_->SetPosition(position); }
    /// Of its object, and so of everything on and below it.
    void SetActive(bool active) { object_->SetActive(active); }
    bool IsActive() const { return object_->IsActive(); }

    /// The marks that its bases set (see `AddWalkMark`).
    uint8_t WalkMarks() const { return walkMarks_; }

    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const { return live_; }

    template <class T>
    Ref<T> GetComponent() const {
        return object_->GetComponent<T>();
    }
    template <class T>
    Ref<T> GetComponentInChildren(Search search = Search::Active) const {
        return object_->GetComponentInChildren<T>(search);
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Search search = Search::Active) const {
        return object_->GetComponentsInChildren<T>(search);
    }
    template <class T>
    Ref<T> GetComponentInParent() const {
        return object_->GetComponentInParent<T>();
    }

    /// Runs the first step at once. The routine stops when the object is deactivated or the component destroyed; on
    /// an inactive object it doesn't start.
    RoutineHandle StartRoutine(Routine routine);
    /// Calls back after that much scaled time, under the rules of a routine.
    RoutineHandle After(float seconds, Callback callback);
    void StopAllRoutines() { ++routineEpoch_; }

    /// Takes this component alone off its object at the end of the tick.
    void DestroyComponent();

protected:
    /// Called before the component's fields are bound, once it has its object.
    virtual void OnAttach() {}
    /// For a base that the engine's walks of the whole scene look for among thousands of components: its constructor
    /// marks every instance, so that a walk tests a bit where it would otherwise cast each component.
    void AddWalkMark(WalkMark mark) { walkMarks_ |= mark; }

private:
    friend class Object;
    friend class Scene;
    friend struct RunningRoutine;
    template <class T>
    friend std::unique_ptr<T> NewComponent();

    /// Calls the enable or disable hook if one is due.
    void SyncLive();

    Object* object_ = nullptr;
    /// Its place in the scene's list for each tick hook.
    std::array<uint32_t, kTickHooks> liveIndex_{};
    uint32_t routineEpoch_ = 0;
    bool enabled_ = true;
    bool created_ = false;
    bool live_ = false;
    bool started_ = false;
    bool destroyed_ = false;
    /// One bit for each tick hook, by `TickHook`, that the component's class overrides; the scene skips the rest.
    uint8_t tickHooks_ = 0xff;
    uint8_t walkMarks_ = 0;
};

/// How components are made, so that the scene knows which of their tick hooks do something. The overrides of those
/// hooks must be public for this to see them.
template <class T>
std::unique_ptr<T> NewComponent() {
    using Empty = void (Component::*)();
    auto overrides = [](auto hook) { return !std::is_same_v<decltype(hook), Empty>; };
    auto component = std::make_unique<T>();
    component->tickHooks_ = uint8_t(
        overrides(&T::OnPhysicsStep) << int(TickHook::PhysicsStep) | overrides(&T::OnFrame) << int(TickHook::Frame) |
        overrides(&T::OnAnimate) << int(TickHook::Animate) | overrides(&T::OnAfterFrame) << int(TickHook::AfterFrame));
    return component;
}

/// Base of the managers that exist once in the scene: `T::instance` is set before any create hook runs.
template <class T>
class Singleton : public Component {
public:
    static inline Ref<T> instance;
    static Ref<T> Instance() { return instance; }

protected:
    void OnAttach() override { instance = static_cast<T*>(this); }
};
