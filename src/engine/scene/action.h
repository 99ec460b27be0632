#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/delegate.h"

class Object;

/// What a bound method is called with. A method takes nothing, or one of these by its parameter's type.
struct Argument {
    /// For an `int`, `float` or `bool` parameter.
    double number = 0;
    /// For a `std::string` parameter.
    std::string text;
    /// For a `Ref<Object>` parameter: the object that raised the call.
    Ref<Object> sender;
};

using BoundMethod = Delegate<void(const Argument&)>;

/// The method that a component of the object, or else of its nearest ancestor that has one, binds under this name.
BoundMethod FindMethod(Object& from, std::string_view name);

/// A template field that names methods to call: "OnPlay", "OnPick(2)", "@Wheel.Spin", or several joined by ";".
/// Code may add its own listeners. Calling an empty one does nothing.
class Action {
public:
    void Add(BoundMethod method) { methods_.push_back(std::move(method)); }
    void Add(Callback callback);
    void Clear() { methods_.clear(); }
    explicit operator bool() const { return !methods_.empty(); }

    /// Faults of the methods are logged, not passed on.
    void operator()(const Argument& argument = {}) const;

private:
    std::vector<BoundMethod> methods_;
};
