/*
 * Adds conversion, counting and text to `ObservableType`, which stores the value and notifies. A
 * count reads the value, applies `ValueRules::Plus` and writes through `SetValue`, so observers
 * hear of it as of another write. The `Obscured` flag picks the storage and decides whether there
 * is a text form.
 */
#pragma once

#include "foundation/observable/observable_type.h"
#include "foundation/observable/value_rules.h"

namespace Kestrix::ObservableType {

/// An observable of a primitive type; use it by the names below. All but the bools convert and count.
template <class T, bool Obscured>
class TypedObservable final
    : public ObservableType<T, std::conditional_t<Obscured, ObscuredCell<T>, Cell<T>>, TypedObservable<T, Obscured>> {
    static constexpr bool kCounts = !std::same_as<T, bool>;
    /// Only the obscured kinds that the cloud values hold start at zero without being told.
    static constexpr bool kStartsAtZero =
        Obscured && (std::same_as<T, bool> || std::same_as<T, std::int32_t> || std::same_as<T, std::int64_t> ||
                     std::same_as<T, float> || std::same_as<T, double>);

public:
    // The other kinds, such as `ObInt` and `ObEncByte`, have no default constructor and must be
    // given a value.
    TypedObservable() requires kStartsAtZero : TypedObservable::ObservableType(T{}) {}
    // Fills the storage without `SetValue`, so after `ObInt(5)` the previous value is still 0.
    explicit TypedObservable(T initValue) : TypedObservable::ObservableType(initValue) {}

    template <ValueRules::Number To>
    explicit operator To() const requires(kCounts && !std::same_as<To, T>) {
        // `T` itself is left to the base's implicit conversion. A float of 300.7 bound for a byte
        // is cut to 300, whose low bits give 44.
        return ValueRules::Convert<To>(this->Value());
    }

    /// The postfix forms too give the changed observable itself.
    TypedObservable& operator++() requires kCounts { return Add(1); }
    // A copy of the old value is not possible, since the base holds a mutex. From 5, `x++`
    // therefore reads as 6.
    TypedObservable& operator++(int) requires kCounts { return Add(1); }
    TypedObservable& operator--() requires kCounts { return Add(-1); }
    TypedObservable& operator--(int) requires kCounts { return Add(-1); }

    // Small integers print as numbers, while `char16_t` has its own overload and prints as a
    // character.
    std::string ToString() const requires Obscured { return ValueRules::ToText(this->Value()); }

private:
    TypedObservable& Add(int amount) {
        // A byte of 255 wraps to 0 and observers are called. A float of 16777216 plus 1 rounds
        // back to itself, which `SetValue` takes as no change. A decimal that overflows throws
        // before anything is written.
        this->SetValue(ValueRules::Plus(this->Value(), amount));
        return *this;
    }
};

using ObBool = TypedObservable<bool, false>;
using ObByte = TypedObservable<std::uint8_t, false>;
using ObSByte = TypedObservable<std::int8_t, false>;
using ObChar = TypedObservable<char16_t, false>;
using ObShort = TypedObservable<std::int16_t, false>;
using ObUShort = TypedObservable<std::uint16_t, false>;
using ObInt = TypedObservable<std::int32_t, false>;
using ObUInt = TypedObservable<std::uint32_t, false>;
using ObLong = TypedObservable<std::int64_t, false>;
using ObULong = TypedObservable<std::uint64_t, false>;
using ObFloat = TypedObservable<float, false>;
using ObDouble = TypedObservable<double, false>;
using ObDecimal = TypedObservable<Decimal, false>;

// The same, but hidden in memory, and with a text form.
using ObEncBool = TypedObservable<bool, true>;
using ObEncByte = TypedObservable<std::uint8_t, true>;
using ObEncSByte = TypedObservable<std::int8_t, true>;
using ObEncChar = TypedObservable<char16_t, true>;
using ObEncShort = TypedObservable<std::int16_t, true>;
using ObEncUShort = TypedObservable<std::uint16_t, true>;
using ObEncInt = TypedObservable<std::int32_t, true>;
using ObEncUInt = TypedObservable<std::uint32_t, true>;
using ObEncLong = TypedObservable<std::int64_t, true>;
using ObEncULong = TypedObservable<std::uint64_t, true>;
using ObEncFloat = TypedObservable<float, true>;
using ObEncDouble = TypedObservable<double, true>;
using ObEncDecimal = TypedObservable<Decimal, true>;

}  // namespace Kestrix::ObservableType
