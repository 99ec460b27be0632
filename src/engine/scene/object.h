#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component_cast.h"

class Component;
template <class T>
std::unique_ptr<T> NewComponent();

/// Whether a search goes into switched-off children. The object that it starts from always counts.
enum class Search { Active, All };

/// The number (0 to 31) of a named layer; cameras choose what they draw by layer. "Default" is 0.
int LayerNumber(std::string_view name);

/// A named node of the scene's tree, with a pose and components. The scene owns it; hold it as a `Ref<Object>`.
/// Angles are in degrees, anticlockwise; a smaller z is nearer.
class Object final : public Tracked {
public:
    /// An empty, active object at its parent's origin.
    static Ref<Object> Create(std::string name, Object* parent = nullptr);

    Object();
    Object(const Object&) = delete;
    ~Object() override;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    /// Its own layer if it was given one, else its parent's.
    int Layer() const { return layer_; }
    /// -1 goes back to following the parent.
    void SetLayer(int layer);
    /// The names from the root down, joined by "/".
    std::string Path() const;

    /// Enable and disable hooks run inside this call.
    void SetActive(bool active);
    bool IsActiveSelf() const { return activeSelf_; }
    /// It and all its ancestors are switched on.
    bool IsActive() const { return active_; }

    /// Destroys it and all below it at the end of the tick. Asking twice is harmless.
    void Destroy();
    void DestroyAfter(float seconds);
    void DestroyChildren();
    /// It or an ancestor will be destroyed at the end of this tick.
    bool IsDoomed() const { return doomed_ || (parent_ && parent_->IsDoomed()); }
    /// Makes it a root that scene loads leave alone.
    void KeepAcrossScenes();

    Ref<Object> Parent() const { return parent_; }
    /// No parent makes it a root.
    void SetParent(Object* parent, bool keepWorldPose = true);
    /// Its place among its siblings; a place beyond the last puts it last.
    int SiblingIndex();
    void SetSiblingIndex(int index);
    /// A copy of the list, so the walk may change the tree.
    std::vector<Ref<Object>> Children() const;
    int ChildCount() const { return static_cast<int>(children_.size()); }
    Ref<Object> Child(int index) const;
    /// A child by name, or a deeper one by a path such as "Arm/Hand". Inactive ones count.
    Ref<Object> FindChild(std::string_view path) const;
    /// The first object of that name, this one or any below it, depth first. Inactive ones count.
    Ref<Object> Find(std::string_view name);
    /// True of the object itself too.
    bool IsWithin(const Object* ancestor) const;

    Vec3 LocalPosition() const { return position_; }
    void SetLocalPosition(Vec3 position);
    /// Keeps z, as do the other setters that take a `Vec2`.
    void SetLocalXY(Vec2 position) { SetLocalPosition({position, position_.z}); }
    Vec3 LocalScale() const { return scale_; }
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }
    const Quat& LocalRotation() const { return rotation_; }
    void SetLocalRotation(const Quat& rotation);
    /// As they were last set, so not wrapped: see `WrapDegrees`.
    Vec3 LocalEuler() const { return euler_; }
    void SetLocalEuler(Vec3 degrees);
    float LocalAngle() const { return euler_.z; }
    void SetLocalAngle(float degrees) { SetLocalEuler({euler_.x, euler_.y, degrees}); }

    Vec3 Position() const { return WorldMatrix()[3]; }
    void SetPosition(Vec3 position);
    void SetXY(Vec2 position) { SetPosition({position, Position().z}); }
    void Translate(Vec3 worldOffset) { SetPosition(Position() + worldOffset); }
    Quat Rotation() const { return parent_ ? parent_->Rotation() * rotation_ : rotation_; }
    void SetRotation(const Quat& rotation);
    /// Each in [0, 360).
    Vec3 Euler() const { return ToEuler(Rotation()); }
    float Angle() const { return Euler().z; }
    /// The whole world rotation becomes this turn about z.
    void SetAngle(float degrees) { SetRotation(FromEuler({0, 0, degrees})); }
    /// The product of the scales from the root down.
    Vec3 WorldScale() const { return parent_ ? parent_->WorldScale() * scale_ : scale_; }
    Vec3 Up() const { return Rotation() * Vec3(0, 1, 0); }
    Vec3 Right() const { return Rotation() * Vec3(1, 0, 0); }

    const Mat4& WorldMatrix() const {
        if (dirty_) UpdateWorldMatrix();
        return world_;
    }
    Vec3 ToWorld(Vec3 localPoint) const { return WorldMatrix() * Vec4(localPoint, 1); }
    /// An axis of zero scale is taken as unscaled.
    Vec3 ToLocal(Vec3 worldPoint) const;

    /// Its create and enable hooks run inside this call.
    template <class T>
    Ref<T> AddComponent() {
        auto component = NewComponent<T>();
        const Ref<T> added = component.get();
        Awaken(Attach(std::move(component)));
        return added;
    }
    template <class T>
    Ref<T> GetComponent() const {
        for (const auto& component : components_) {
            if (T* found = ComponentCast<T>(component.get())) return found;
        }
        return {};
    }
    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        std::vector<Ref<T>> found;
        Collect(found);
        return found;
    }
    /// Its own, or the first below it, depth first.
    template <class T>
    Ref<T> GetComponentInChildren(Search search = Search::Active) const {
        if (Ref<T> own = GetComponent<T>()) return own;
        for (const auto& child : children_) {
            if (search == Search::Active && !child->activeSelf_) continue;
            if (Ref<T> found = child->GetComponentInChildren<T>(search)) return found;
        }
        return {};
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Search search = Search::Active) const {
        std::vector<Ref<T>> found;
        CollectBelow(found, search);
        return found;
    }
    /// Its own, or the nearest ancestor's.
    template <class T>
    Ref<T> GetComponentInParent() const {
        const Ref<T> own = GetComponent<T>();
        return own || !parent_ ? own : parent_->GetComponentInParent<T>();
    }

    /// For the engine's own walks, which call no game code: the lists themselves.
    const std::vector<std::unique_ptr<Object>>& OwnedChildren() const { return children_; }
    const std::vector<std::unique_ptr<Component>>& OwnedComponents() const { return components_; }
    /// The walk marks of all its components together (see `Component::WalkMarks`), so that a walk can pass over an
    /// object that carries none that it looks for without reading one component.
    uint8_t ComponentMarks() const { return componentMarks_; }
    /// Rises whenever any object is made, moved in the tree, switched on or off or deleted, or gains or loses a
    /// component, so that a walk can keep what it found in the tree for as long as this stays the same.
    static uint64_t TreeChanges() { return treeChanges_; }

private:
    friend class Scene;
    friend class Template;

    template <class T>
    void Collect(std::vector<Ref<T>>& found) const {
        for (const auto& component : components_) {
            if (T* match = ComponentCast<T>(component.get())) found.push_back(match);
        }
    }
    template <class T>
    void CollectBelow(std::vector<Ref<T>>& found, Search search) const {
        Collect(found);
        for (const auto& child : children_) {
            if (search == Search::All || child->activeSelf_) child->CollectBelow(found, search);
        }
    }

    Component& Attach(std::unique_ptr<Component> component);
    /// Takes that component off the list; it is deleted on return.
    void Remove(Component* component);
    static void Awaken(Component& component);
    /// Runs the create hooks, then the enable hooks, of a tree that has just been built.
    void AwakenTree();
    /// The list that owns this object.
    std::vector<std::unique_ptr<Object>>& Siblings();
    std::unique_ptr<Object> Detach();
    /// Brings what is inherited (activity, layer) up to date from here down, with the hooks that this is due.
    void Inherit();
    void Inherit(std::vector<Component*>& changed);
    void MarkDirty();
    void UpdateWorldMatrix() const;

    Object* parent_ = nullptr;
    std::vector<std::unique_ptr<Object>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    mutable Mat4 world_{1};
    Vec3 position_{0};
    Vec3 scale_{1};
    Vec3 euler_{0};
    Quat rotation_{1, 0, 0, 0};
    int ownLayer_ = -1;
    int layer_ = 0;
    mutable bool dirty_ = true;
    bool activeSelf_ = true;
    bool active_ = true;
    bool doomed_ = false;
    bool keep_ = false;
    uint8_t componentMarks_ = 0;
    static inline uint64_t treeChanges_ = 0;
    std::string name_;
    std::string tag_;
};
