/*
 * Keeps a table from names to component makers, and fills components by running their own Describe
 * against a template element. Bind goes through ReadElement, which makes a Schema for the element;
 * Describe claims attributes and child elements as it reads them, and what stays unclaimed is
 * logged. Nested elements pass through ReadElement again with a Schema of their own, while the
 * object and scope for links are handed down. MethodOf runs the same Describe with no element,
 * just to pick out one method.
 */
#include "engine/scene/schema.h"

#include <map>

#include "engine/core/log.h"

namespace {

// Registration runs while globals are initialised, in no fixed order between source files, so the
// map is made on the first call. Its keys are views: a name must outlive the map, as the literals
// from REGISTER_COMPONENT do.
auto& Factories() {
    static std::map<std::string_view, std::unique_ptr<Component> (*)()> factories;
    return factories;
}

}  // namespace

// A second registration under the same name changes nothing and gives false.
bool RegisterComponent(std::string_view name, std::unique_ptr<Component> (*make)()) {
    return Factories().emplace(name, make).second;
}

bool IsComponentName(std::string_view name) {
    return Factories().contains(name);
}

std::unique_ptr<Component> MakeComponent(std::string_view name) {
    const auto found = Factories().find(name);
    return found == Factories().end() ? nullptr : found->second();
}

void Schema::Bind(Component& component, const Node& node, Object& scope) {
    Schema context;
    context.object_ = component.GetObject();
    context.scope_ = &scope;
    context.ReadElement(node, [&](Schema& schema) {
        bool enabled = component.IsEnabled();
        schema.Field("enabled", enabled);
        component.SetEnabled(enabled);
        component.Describe(schema);
    });
}

BoundMethod Schema::MethodOf(Component& component, std::string_view name) {
    Schema schema;
    schema.wantedMethod_ = name;
    component.Describe(schema);
    return schema.found_;
}

void Schema::ReadElement(const Node& node, const std::function<void(Schema&)>& describe) const {
    Schema schema;
    schema.node_ = &node;
    schema.object_ = object_;
    schema.scope_ = scope_;
    schema.claimedAttributes_.resize(node.attributes.size());
    schema.claimedChildren_.resize(node.children.size());
    describe(schema);
    for (size_t i = 0; i < node.attributes.size(); ++i) {
        const auto& [name, value, where] = node.attributes[i];
        if (!schema.claimedAttributes_[i]) where.Error(fmt::format("<{}> has no field \"{}\"", node.tag, name));
    }
    for (size_t i = 0; i < node.children.size(); ++i) {
        const Node& child = node.children[i];
        if (!schema.claimedChildren_[i]) child.where.Error(fmt::format("<{}> can't hold <{}>", node.tag, child.tag));
    }
}

void Schema::Elements(std::string_view tag, const std::function<void(Schema&)>& describe) {
    for (size_t i = 0; node_ && i < node_->children.size(); ++i) {
        if (!tag.empty() && node_->children[i].tag != tag) continue;
        claimedChildren_[i] = true;
        ReadElement(node_->children[i], describe);
    }
}

void Schema::Error(std::string_view problem) const {
    if (node_) node_->where.Error(problem);
}

std::string_view Schema::NextName(std::string_view& names) {
    // For "Hinge, openSeconds_" the first call gives "Hinge" and leaves " openSeconds_"; the next
    // finds no comma, takes the rest, gives "openSeconds" and leaves an empty view.
    const size_t comma = std::min(names.find(','), names.size());
    std::string_view name = Trim(names.substr(0, comma));
    names.remove_prefix(std::min(comma + 1, names.size()));
    if (name.ends_with('_')) name.remove_suffix(1);
    return name;
}

const Node::Attribute* Schema::Claim(std::string_view name) {
    const Node::Attribute* attribute = node_ ? node_->Find(name) : nullptr;
    if (attribute) claimedAttributes_[attribute - node_->attributes.data()] = true;
    return attribute;
}

// Among the names left and right, "right" gives 1. An absent attribute and an unlisted value both
// give nothing, so the field keeps its value.
std::optional<int> Schema::Choose(std::string_view name, std::initializer_list<std::string_view> names) {
    const Node::Attribute* attribute = Claim(name);
    if (!attribute) return {};
    const auto found = std::ranges::find(names, attribute->value);
    if (found != names.end()) return static_cast<int>(found - names.begin());
    attribute->where.Error(fmt::format("{}=\"{}\" must be one of {}", name, attribute->value, fmt::join(names, ", ")));
    return {};
}

void Schema::Reject(const Node::Attribute& attribute) const {
    attribute.where.Error(fmt::format("<{}> {}=\"{}\" is malformed, or names nothing of the right kind", node_->tag,
                                      attribute.name, attribute.value));
}

// For "@Door/Handle" slash is 5, so first is "Door", and "Handle" is then looked up with
// FindChild. Without a slash the count given to substr is huge and gets cut to the rest of the
// text.
Ref<Object> Schema::FindLink(std::string_view text) const {
    if (!text.starts_with('@')) return {};
    const size_t slash = text.find('/');
    const std::string_view first = text.substr(1, slash - 1);
    Ref<Object> found;
    if (first == ".") {
        found = object_;
    } else if (first == "..") {
        found = object_->Parent();
    } else if (first == "root") {
        found = scope_;
    } else {
        // The nearest one wins, so that each copy of an included template links to its own parts.
        for (Object* around = object_; !found && around != scope_->Parent(); around = around->Parent()) {
            found = around->Find(first);
        }
    }
    return found && slash != text.npos ? found->FindChild(text.substr(slash + 1)) : found;
}

bool Schema::Read(std::string_view text, Template& value) {
    value = Template(std::string(text));
    return text.empty() || value.Exists();
}

bool Schema::Read(std::string_view text, Action& action) {
    action.Clear();
    for (std::string_view call : Split(text, ";")) {
        std::optional<std::string> given;
        // The argument comes off first, so that a dot in "Wait(1.5)" isn't taken for the one
        // before a method. "@Door.Open(2)" gives the argument "2", then the link "@Door" and the
        // method "Open".
        if (const size_t open = call.find('('); open != call.npos && call.ends_with(')')) {
            given = call.substr(open + 1, call.size() - open - 2);
            call = call.substr(0, open);
        }
        Ref<Object> target = object_;
        if (const size_t dot = call.rfind('.'); dot != call.npos) {
            target = FindLink(call.substr(0, dot));
            call.remove_prefix(dot + 1);
        }
        const BoundMethod method = target ? FindMethod(*target, call) : BoundMethod();
        if (!method) return false;
        double number = given == "true";
        if (given) Parse(*given, number);
        action.Add([method, given, number, sender = Ref<Object>(object_)](Argument argument) {
            if (!argument.sender) argument.sender = sender;
            // An authored argument replaces the caller's number and text, but the sender is kept,
            // or is this object if there was none.
            if (given) argument = {number, *given, argument.sender};
            method(argument);
        });
    }
    return true;
}
