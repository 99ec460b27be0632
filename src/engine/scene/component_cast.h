#pragma once

#include <type_traits>
#include <typeinfo>
#include <unordered_map>

/// `dynamic_cast<T*>(component)`, found out once for each type of component and then remembered. A cast that fails
/// walks the component's whole line of classes comparing their names, and walking the scene to draw it, or to find a
/// component, asks thousands of times a frame. `C` is the component's class, left open so that it need not be known
/// here.
template <class T, class C>
T* ComponentCast(C* component) {
    using Plain = std::remove_const_t<T>;
    // An interface that is not itself a component can only be reached by a cross cast.
    if constexpr (!std::is_base_of_v<std::remove_const_t<C>, Plain>) {
        return dynamic_cast<T*>(component);
    } else {
        if (!component) return nullptr;
        // A type may have more than one record when it comes from more than one library: that only adds an entry.
        thread_local std::unordered_map<const std::type_info*, bool> kinds;
        const auto [kind, added] = kinds.try_emplace(&typeid(*component), false);
        if (added) kind->second = dynamic_cast<T*>(component) != nullptr;
        return kind->second ? static_cast<T*>(component) : nullptr;
    }
}
