/*
 * Keeps the scene's tree. An object is owned by its parent's list of children or, without a
 * parent, by the scene's roots, and Detach takes it out of either. Activity and layer flow down
 * through Inherit, which settles the subtree before components are told. Poses are stored relative
 * to the parent, and a change marks the subtree dirty until its world matrices are rebuilt.
 * Destroying an object only queues it with the scene.
 */
#include "engine/scene/object.h"

#include "engine/core/guarded.h"
#include "engine/core/parse.h"
#include "engine/scene/component.h"
#include "engine/scene/scene.h"

namespace {

constexpr size_t kMaxLayers = 32;

Vec3 Unscale(Vec3 value, Vec3 scale) {
    for (int axis = 0; axis < 3; ++axis) {
        // A scale of zero can't be undone, so that axis keeps its value.
        if (scale[axis] != 0) value[axis] /= scale[axis];
    }
    return value;
}

}  // namespace

// Numbers names in the order of their first use, from "Default" at 0 up to 31. One new name more
// is logged and gets layer 0.
int LayerNumber(std::string_view name) {
    static std::vector<std::string> names{"Default"};
    const size_t number = std::ranges::find(names, name) - names.begin();
    if (number == kMaxLayers) {
        Log::Error("layer \"{}\" is one too many", name);
        return 0;
    }
    if (number == names.size()) names.emplace_back(name);
    return static_cast<int>(number);
}

Object::Object() = default;

Object::~Object() {
    ++treeChanges_;
}

Ref<Object> Object::Create(std::string name, Object* parent) {
    auto owned = std::make_unique<Object>();
    Object* object = owned.get();
    object->name_ = std::move(name);
    object->parent_ = parent;
    object->Siblings().push_back(std::move(owned));
    ++treeChanges_;
    // There are no components or children yet, so this sets activity and layer without running a
    // hook.
    object->Inherit();
    return object;
}

void Object::SetLayer(int layer) {
    ownLayer_ = layer;
    Inherit();
}

std::string Object::Path() const {
    return parent_ ? parent_->Path() + "/" + name_ : name_;
}

void Object::SetActive(bool active) {
    if (active == activeSelf_) return;
    activeSelf_ = active;
    ++treeChanges_;
    Inherit();
}

void Object::Inherit() {
    // Hooks may switch or move objects, so the whole tree is settled before the first one runs.
    std::vector<Component*> changed;
    Inherit(changed);
    // SyncLive looks at the state when its turn comes, so a component that an earlier hook has
    // switched back gets no hook.
    for (Component* component : changed) component->SyncLive();
}

void Object::Inherit(std::vector<Component*>& changed) {
    const bool active = activeSelf_ && (!parent_ || parent_->active_);
    // A layer of its own, 0 or higher, wins; a negative one takes the parent's, or 0 at a root.
    const int layer = ownLayer_ >= 0 ? ownLayer_ : parent_ ? parent_->layer_ : 0;
    // Children depend on these two values alone, so an unchanged object ends the descent.
    if (active == active_ && layer == layer_) return;
    layer_ = layer;
    if (std::exchange(active_, active) != active) {
        for (const auto& component : components_) {
            // Routines of the whole subtree are stopped before the first disable hook runs.
            if (!active) component->StopAllRoutines();
            changed.push_back(component.get());
        }
    }
    for (const auto& child : children_) child->Inherit(changed);
}

void Object::Destroy() {
    // The flag lets an object into the queue once, however often it is asked for.
    if (!std::exchange(doomed_, true)) Scene::Get().doomedObjects_.push_back(this);
}

void Object::DestroyAfter(float seconds) {
    Scene::Get().fuses_.push_back({this, seconds});
}

void Object::DestroyChildren() {
    for (const auto& child : children_) child->Destroy();
}

void Object::KeepAcrossScenes() {
    // A child is owned by its parent and would go with it, so it becomes a root first.
    SetParent(nullptr);
    keep_ = true;
}

std::vector<std::unique_ptr<Object>>& Object::Siblings() {
    return parent_ ? parent_->children_ : Scene::Get().roots_;
}

// The caller must put the result into a list again, or the object is destroyed. It has to be among
// its siblings, and parent_ stays as it was.
std::unique_ptr<Object> Object::Detach() {
    auto& siblings = Siblings();
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Object>::get);
    std::unique_ptr<Object> self = std::move(*place);
    siblings.erase(place);
    ++treeChanges_;
    return self;
}

int Object::SiblingIndex() {
    const auto& siblings = Siblings();
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
    std::unique_ptr<Object> self = Detach();
    auto& siblings = Siblings();
    // The index counts without the object itself: in A B C, moving A to 1 gives B A C.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), std::move(self));
}

void Object::SetParent(Object* parent, bool keepWorldPose) {
    if (parent == parent_) return;
    // IsWithin counts the object itself, so it can't become its own parent either.
    if (parent && parent->IsWithin(this)) return Log::Error("{} can't become a child of {}", Path(), parent->Path());
    // The world pose has to be read while the old parent still applies.
    const Vec3 position = Position(), scale = WorldScale();
    const Quat rotation = Rotation();
    // Siblings() goes by parent_, so the object must leave the old list before parent_ changes.
    std::unique_ptr<Object> self = Detach();
    parent_ = parent;
    Siblings().push_back(std::move(self));
    MarkDirty();
    if (keepWorldPose) {
        SetPosition(position);
        // Left alone when it already matches, as setting it would derive the Euler angles anew.
        if (Rotation() != rotation) SetRotation(rotation);
        // A world scale of 2 under a parent of scale 4 becomes a local 0.5.
        SetLocalScale(parent ? Unscale(scale, parent->WorldScale()) : scale);
    }
    Inherit();
}

std::vector<Ref<Object>> Object::Children() const {
    std::vector<Ref<Object>> children;
    children.reserve(children_.size());
    for (const auto& child : children_) children.push_back(child.get());
    return children;
}

Ref<Object> Object::Child(int index) const {
    return index >= 0 && index < ChildCount() ? children_[index].get() : nullptr;
}

Ref<Object> Object::FindChild(std::string_view path) const {
    const size_t slash = path.find('/');
    for (const auto& child : children_) {
        // Siblings may share a name: for "a/b" each child "a" is tried until one has a "b".
        if (child->name_ != path.substr(0, slash)) continue;
        if (slash == path.npos) return child.get();
        if (Ref<Object> found = child->FindChild(path.substr(slash + 1))) return found;
    }
    return {};
}

Ref<Object> Object::Find(std::string_view name) {
    if (name_ == name) return this;
    for (const auto& child : children_) {
        if (Ref<Object> found = child->Find(name)) return found;
    }
    return {};
}

bool Object::IsWithin(const Object* ancestor) const {
    return this == ancestor || (parent_ && parent_->IsWithin(ancestor));
}

void Object::SetLocalPosition(Vec3 position) {
    if (position == position_) return;
    position_ = position;
    MarkDirty();
}

void Object::SetLocalScale(Vec3 scale) {
    if (scale == scale_) return;
    scale_ = scale;
    MarkDirty();
}

void Object::SetLocalRotation(const Quat& rotation) {
    if (rotation == rotation_) return;
    rotation_ = glm::normalize(rotation);
    euler_ = ToEuler(rotation_);
    MarkDirty();
}

void Object::SetLocalEuler(Vec3 degrees) {
    // The angles are kept as given, so 370 degrees isn't reduced to 10.
    if (degrees == euler_) return;
    euler_ = degrees;
    rotation_ = FromEuler(degrees);
    MarkDirty();
}

void Object::SetPosition(Vec3 position) {
    SetLocalPosition(parent_ ? parent_->ToLocal(position) : position);
}

void Object::SetRotation(const Quat& rotation) {
    // The conjugate of a unit quaternion is its inverse, which takes the parent's turn out.
    SetLocalRotation(parent_ ? glm::conjugate(parent_->Rotation()) * rotation : rotation);
}

Vec3 Object::ToLocal(Vec3 worldPoint) const {
    const Vec3 inParent = parent_ ? parent_->ToLocal(worldPoint) : worldPoint;
    // Undoes position, rotation and scale in that order: at position 1 and scale 2, an unrotated
    // root maps 7 to 3.
    return Unscale(glm::conjugate(rotation_) * (inParent - position_), scale_);
}

void Object::MarkDirty() {
    // Whatever is below a dirty object is dirty already.
    if (std::exchange(dirty_, true)) return;
    for (const auto& child : children_) child->MarkDirty();
}

void Object::UpdateWorldMatrix() const {
    // Each rotated axis is multiplied by its scale, so points are scaled, turned, then moved, and
    // the parent's matrix applies last.
    const glm::mat3 turn = glm::mat3_cast(rotation_);
    const Mat4 local(Vec4(turn[0] * scale_.x, 0), Vec4(turn[1] * scale_.y, 0), Vec4(turn[2] * scale_.z, 0),
                     Vec4(position_, 1));
    world_ = parent_ ? parent_->WorldMatrix() * local : local;
    dirty_ = false;
}

Component& Object::Attach(std::unique_ptr<Component> component) {
    Component& attached = *components_.emplace_back(std::move(component));
    attached.object_ = this;
    componentMarks_ |= attached.WalkMarks();
    ++treeChanges_;
    attached.OnAttach();
    return attached;
}

void Object::Remove(Component* component) {
    const auto place = std::ranges::find(components_, component, &std::unique_ptr<Component>::get);
    // Holds the component until the function ends, so its destructor runs after the list and marks
    // are up to date.
    const std::unique_ptr<Component> last = std::move(*place);
    components_.erase(place);
    ++treeChanges_;
    // Several components may set the same bit, so the marks are gathered afresh.
    componentMarks_ = 0;
    for (const auto& kept : components_) componentMarks_ |= kept->WalkMarks();
}

void Object::Awaken(Component& component) {
    Scene::Call(component, &Component::OnCreate);
    // Set after the create hook, so enabling the component inside that hook can't bring on its
    // enable hook early.
    component.created_ = true;
    component.SyncLive();
}

void Object::AwakenTree() {
    // The list is taken beforehand, so hooks may add components without disturbing either loop.
    const auto components = GetComponentsInChildren<Component>(Search::All);
    for (Component* component : components) Scene::Call(*component, &Component::OnCreate);
    for (Component* component : components) {
        component->created_ = true;
        component->SyncLive();
    }
}
