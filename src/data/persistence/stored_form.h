#pragma once

#include <optional>

#include "foundation/time/date_time.h"

namespace Kestrix {

/// The form in which a value is kept, in the preferences and in the cloud: most types as they are.
template <class T>
struct StoredForm {
    using Type = T;
    static Type From(const T& value) { return value; }
    static std::optional<T> ToValue(const Type& stored) { return stored; }
};

/// A date is kept as its ticks.
template <>
struct StoredForm<DateTime> {
    using Type = std::int64_t;
    static Type From(DateTime value) { return value.Ticks(); }
    static std::optional<DateTime> ToValue(Type ticks) {
        return ticks >= 0 && ticks <= DateTime::kMaxTicks ? std::optional(DateTime(ticks)) : std::nullopt;
    }
};

}  // namespace Kestrix
