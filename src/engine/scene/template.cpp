/*
 * Turns a template's resolved node tree into live objects. Instantiate gets the tree from Resolve,
 * has Build create the objects and attach their components, places the root, then binds the
 * components' fields and finally awakens the tree. The order matters: links are looked up among
 * objects that must exist by then, and awakening must find the fields set.
 */
#include "engine/scene/template.h"

#include "engine/core/content.h"
#include "engine/core/log.h"
#include "engine/scene/schema.h"
#include "engine/scene/template_library.h"

namespace {

// One number scales the three axes alike: "2" gives (2, 2, 2).
bool ParseScale(std::string_view text, Vec3& scale) {
    float uniform = 1;
    if (!Parse(text, uniform)) return Parse(text, scale);
    scale = Vec3(uniform);
    return true;
}

bool Apply(Object& object, const std::string& name, const std::string& value) {
    if (name == "position") {
        Vec3 position(0);
        if (!Parse(value, position)) return false;
        object.SetLocalPosition(position);
    } else if (name == "rotation") {
        Vec3 euler(0);
        // A single number is a turn about z; failing that, the text is read as a whole vector.
        if (!Parse(value, euler.z) && !Parse(value, euler)) return false;
        object.SetLocalEuler(euler);
    } else if (name == "scale") {
        Vec3 scale(1);
        if (!ParseScale(value, scale)) return false;
        object.SetLocalScale(scale);
    } else if (name == "active") {
        bool active = true;
        if (!Parse(value, active)) return false;
        object.SetActive(active);
    } else if (name == "layer") {
        object.SetLayer(LayerNumber(value));
    } else if (name == "tag") {
        object.SetTag(value);
    } else {
        // The name went to Object::Create already, and abstract has no effect on an instance;
        // other names are refused.
        return name == "name" || name == "abstract";
    }
    return true;
}

}  // namespace

// Both pointers are borrowed: the component belongs to its object and the node to the tree that
// Instantiate holds, so a binding must not outlast that call.
struct Template::Binding {
    Component* component;
    const Node* node;
};

Template::Template(std::string resourcePath) : path_(std::move(resourcePath)) {
    if (!path_.empty()) file_ = TemplateLibrary::FileOf(path_);
}

Template Template::FromFile(std::string file) {
    Template named;
    named.path_ = named.file_ = std::move(file);
    return named;
}

// Text that doesn't parse leaves an empty template. Inheritance is worked out here, not at the
// first Instantiate.
Template Template::FromText(std::string_view xml) {
    Template given;
    if (auto source = Node::FromText(xml)) given.inline_ = TemplateLibrary::Get().Resolve(std::move(*source));
    return given;
}

std::shared_ptr<const Node> Template::Resolve() const {
    if (inline_) return inline_;
    if (Exists()) return TemplateLibrary::Get().Find(file_);
    Log::Error("template \"{}\" is missing", path_);
    return nullptr;
}

std::string Template::Name() const {
    const auto node = Resolve();
    return node ? std::string(node->Get("name")) : "";
}

// A file that is there but malformed still counts, so Resolve can give null even where this is
// true.
bool Template::Exists() const {
    return inline_ || TemplateLibrary::Get().Has(file_);
}

bool Template::IsAbstract() const {
    return TemplateLibrary::Get().IsAbstract(file_);
}

Ref<Object> Template::Instantiate(Object* parent) const {
    return Instantiate(parent, nullptr, 0);
}

Ref<Object> Template::Instantiate(Vec3 position, float angle, Object* parent) const {
    return Instantiate(parent, &position, angle);
}

// A null position keeps the authored pose, and the angle is then ignored.
Ref<Object> Template::Instantiate(Object* parent, const Vec3* position, float angle) const {
    const auto node = Resolve();
    if (!node) return {};
    std::vector<Binding> bindings;
    Object& root = Build(*node, parent, bindings);
    if (position) {
        root.SetPosition(*position);
        root.SetAngle(angle);
    }
    for (const Binding& binding : bindings) Schema::Bind(*binding.component, *binding.node, root);
    root.AwakenTree();
    return &root;
}

Object& Template::Build(const Node& node, Object* parent, std::vector<Binding>& bindings) {
    Object& object = *Object::Create(std::string(node.Get("name")), parent);
    for (const auto& [name, value, where] : node.attributes) {
        if (!Apply(object, name, value)) where.Error(fmt::format("an object can't have {}=\"{}\"", name, value));
    }
    // Components are attached before child objects are built, so bindings run from parent to
    // child, in authored order within an object.
    for (const Node& child : node.children) {
        if (child.tag == "Object") continue;
        if (auto component = MakeComponent(child.tag)) {
            bindings.push_back({&object.Attach(std::move(component)), &child});
        } else {
            child.where.Error(fmt::format("unknown component <{}>", child.tag));
        }
    }
    for (const Node& child : node.children) {
        if (child.tag == "Object") Build(child, &object, bindings);
    }
    return object;
}
