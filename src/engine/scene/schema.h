#pragma once

#include <initializer_list>
#include <optional>

#include "engine/core/node.h"
#include "engine/core/parse.h"
#include "engine/scene/action.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

/// Inside `Describe`: each member is set by the attribute of its own name, less a trailing underscore.
#define DESCRIBE_FIELDS(...) schema.Fields(#__VA_ARGS__, __VA_ARGS__)
/// Inside `Describe`: templates and clip events may call this method by its name.
#define DESCRIBE_METHOD(name) schema.Method(#name, this, &std::remove_pointer_t<decltype(this)>::name)
/// In a component's source file: `<Class .../>` may stand in templates.
#define REGISTER_COMPONENT(Class) REGISTER_COMPONENT_AS(Class, #Class)
#define REGISTER_COMPONENT_AS(Class, name) \
    template <>                            \
    const bool kRegistered<Class> =        \
        RegisterComponent(name, []() -> std::unique_ptr<Component> { return NewComponent<Class>(); })

template <class T>
extern const bool kRegistered;
bool RegisterComponent(std::string_view name, std::unique_ptr<Component> (*make)());
bool IsComponentName(std::string_view name);
/// Nothing if no component is registered under that name.
std::unique_ptr<Component> MakeComponent(std::string_view name);

/// What a component's `Describe` talks to. The one description serves to set the fields from a template, to find a
/// method by name, and to report whatever the template says that nobody asked for.
///
///     void Door::Describe(Schema& schema) {
///         DESCRIBE_FIELDS(Hinge, openSeconds_, onOpened_);
///         schema.Field("side", side_, {"left", "right"});
///         DESCRIBE_METHOD(OnKnock);
///     }
class Schema {
public:
    /// Sets the component's fields from its element. Links are looked for within `scope`.
    static void Bind(Component& component, const Node& node, Object& scope);
    static BoundMethod MethodOf(Component& component, std::string_view name);

    /// A field is anything with a `Parse` overload (parse.h), an `Action`, a `Template`, a `Ref` to an object or
    /// component ("@Name"), or a vector or optional of those. It keeps its value if the attribute is absent.
    template <class T>
    void Field(std::string_view name, T& value) {
        if (const Node::Attribute* attribute = Claim(name); attribute && !Read(attribute->value, value))
            Reject(*attribute);
    }
    /// An enumeration, written by the names of its values 0, 1, 2…
    template <class Enum>
    void Field(std::string_view name, Enum& value, std::initializer_list<std::string_view> names) {
        if (const auto choice = Choose(name, names)) value = static_cast<Enum>(*choice);
    }
    template <class... T>
    void Fields(std::string_view names, T&... values) {
        if (node_) (Field(NextName(names), values), ...);
    }
    /// Appends an item for each nested element with this tag; an item has a `Describe` of its own.
    template <class T>
    void List(std::string_view tag, std::vector<T>& items) {
        Elements(tag, [&](Schema& element) { items.emplace_back().Describe(element); });
    }
    /// Calls `describe` for each nested element with this tag, or for all of them, in order, if it is empty.
    void Elements(std::string_view tag, const std::function<void(Schema&)>& describe);

    template <class Self, class Owner, class Result, class... Parameter>
    void Method(std::string_view name, Self* self, Result (Owner::*method)(Parameter...)) {
        if (name != wantedMethod_) return;
        found_ = {self, [self, method](const Argument& argument) {
                      (self->*method)(Pass<std::remove_cvref_t<Parameter>>(argument)...);
                  }};
    }

    /// The element being read; null while only a method is looked for.
    const Node* Element() const { return node_; }
    bool Has(std::string_view name) const { return node_ && node_->Find(name); }
    /// Logs a fault of this element with its file and line.
    void Error(std::string_view problem) const;

private:
    Schema() = default;

    template <class T>
    static T Pass(const Argument& argument) {
        if constexpr (std::is_arithmetic_v<T>) {
            return static_cast<T>(argument.number);
        } else if constexpr (std::is_same_v<T, std::string>) {
            return argument.text;
        } else {
            return argument.sender;
        }
    }

    template <class T>
    bool Read(std::string_view text, T& value) {
        return Parse(text, value);
    }
    template <class T>
    bool Read(std::string_view text, std::optional<T>& value) {
        return Read(text, value.emplace());
    }
    template <class T>
    bool Read(std::string_view text, Ref<T>& link) {
        const Ref<Object> target = FindLink(text);
        if constexpr (std::is_same_v<T, Object>) {
            link = target;
        } else {
            link = target ? target->GetComponent<T>() : Ref<T>();
        }
        return link || text.empty();
    }
    template <class T>
    bool Read(std::string_view text, std::vector<T>& values) {
        if constexpr (std::is_arithmetic_v<T>) {
            return Parse(text, values);
        } else {
            values.clear();
            for (std::string_view item : Split(text, ",")) {
                if (!Read(item, values.emplace_back())) return false;
            }
            return true;
        }
    }
    bool Read(std::string_view text, Template& value);
    bool Read(std::string_view text, Action& action);

    static std::string_view NextName(std::string_view& names);
    const Node::Attribute* Claim(std::string_view name);
    std::optional<int> Choose(std::string_view name, std::initializer_list<std::string_view> names);
    void Reject(const Node::Attribute& attribute) const;
    Ref<Object> FindLink(std::string_view text) const;
    void ReadElement(const Node& node, const std::function<void(Schema&)>& describe) const;

    const Node* node_ = nullptr;
    Object* object_ = nullptr;
    Object* scope_ = nullptr;
    std::vector<bool> claimedAttributes_;
    std::vector<bool> claimedChildren_;
    std::string_view wantedMethod_;
    BoundMethod found_;
};
