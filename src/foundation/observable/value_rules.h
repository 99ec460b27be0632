#pragma once

#include <cmath>
#include <concepts>
#include <limits>
#include <string>

#include "foundation/observable/decimal.h"

/// How the observables' values convert, count and print. Unlike C++'s own, these rules leave nothing undefined.
namespace Kestrix::ObservableType::ValueRules {

template <class T>
concept Number = std::is_arithmetic_v<T> && !std::same_as<T, bool>;

/// Towards zero, stopping at the limits; NaN gives 0, and positive infinity gives the smallest value when it is
/// bound for a signed type.
template <std::integral To, bool InfinityToLeast = std::is_signed_v<To>>
To Truncate(double value) {
    using Limits = std::numeric_limits<To>;
    if (std::isnan(value)) return 0;
    if (InfinityToLeast && std::isinf(value)) return Limits::min();
    if (value <= static_cast<double>(Limits::min())) return Limits::min();
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    return static_cast<To>(value);
}

/// A narrower integer takes the low bits: the 8- and 16-bit ones those of a 32-bit whole number.
template <Number To, Number From>
To Convert(From value) {
    if constexpr (std::integral<To> && std::floating_point<From>) {
        if (std::is_unsigned_v<To> && sizeof(To) >= 4 && value >= 0) return Truncate<To>(value);
        using Whole = std::conditional_t<sizeof(To) == 8, std::int64_t, std::int32_t>;
        return static_cast<To>(Truncate<Whole, std::is_signed_v<To>>(value));
    } else {
        return static_cast<To>(value);
    }
}

/// Throws `std::overflow_error` if the whole part does not fit.
template <Number To>
To Convert(const Decimal& value) {
    using Limits = std::numeric_limits<To>;
    if constexpr (std::same_as<To, float>) {
        return value.ToFloat();
    } else if constexpr (std::floating_point<To>) {
        return value.ToDouble();
    } else if constexpr (Limits::is_signed) {
        return static_cast<To>(value.ToSigned(Limits::min(), Limits::max()));
    } else {
        return static_cast<To>(value.ToUnsigned(Limits::max()));
    }
}

/// Integers wrap around.
template <Number T>
T Plus(T value, int amount) {
    if constexpr (std::integral<T>) {
        return static_cast<T>(static_cast<std::uint64_t>(value) + static_cast<std::uint64_t>(amount));
    } else {
        return value + static_cast<T>(amount);
    }
}

inline Decimal Plus(const Decimal& value, int amount) {
    return value.Plus(amount);
}

std::string ToText(bool value);
/// The character itself, in UTF-8.
std::string ToText(char16_t value);
std::string ToText(float value);
std::string ToText(double value);
std::string ToText(const Decimal& value);

template <std::integral T>
std::string ToText(T value) {
    return std::to_string(value);
}

}  // namespace Kestrix::ObservableType::ValueRules
