/*
 * Finds methods by name on an object or its ancestors, nearest first, and calls an action's
 * listeners in the order they were added.
 */
#include "engine/scene/action.h"

#include "engine/core/guarded.h"
#include "engine/scene/schema.h"

BoundMethod FindMethod(Object& from, std::string_view name) {
    for (Object* object = &from; object; object = object->Parent()) {
        for (const auto& component : object->OwnedComponents()) {
            if (BoundMethod method = Schema::MethodOf(*component, name)) return method;
        }
    }
    return {};
}

void Action::Add(Callback callback) {
    methods_.push_back([callback](const Argument&) { callback(); });
}

void Action::operator()(const Argument& argument) const {
    const std::string where = argument.sender ? argument.sender->Path() : "a bound method";
    // Iterates over a copy, so a method may add to or clear this action.
    for (const BoundMethod& method : std::vector(methods_)) Guarded(where, [&] { method(argument); });
}
