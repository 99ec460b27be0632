#pragma once

#include <fmt/format.h>

#include "data/persistence/encrypt_prefs.h"
#include "data/persistence/stored_form.h"
#include "foundation/events/event_ex.h"

namespace Kestrix {

/// Stands for one encrypted preference. Every read goes to the store; a write stores only a change, and then tells the
/// subscribers. A copy has its own subscribers, but the same preference.
template <class T, class Form = StoredForm<T>>
class PrefsValue {
public:
    PrefsValue(std::string newKey, T defaultValue) : m_szKey(std::move(newKey)), m_currentValue(defaultValue) {}

    T Value() const {
        if (const auto stored = EncryptPrefs::Find<typename Form::Type>(m_szKey)) {
            m_currentValue = Form::ToValue(*stored).value_or(m_currentValue);
        }
        m_bInitialized = true;
        return m_currentValue;
    }
    operator T() const { return Value(); }

    void SetValue(T value) {
        if (value == (m_bInitialized ? m_currentValue : Value())) return;
        m_currentValue = value;
        EncryptPrefs::Set(m_szKey, Form::From(value));
        m_onChanged.Call(value);
    }

    void Subscribe(const EventEx::On<T>& onChanged, bool bCallbackNow) {
        m_onChanged.Add(onChanged);
        if (bCallbackNow && onChanged) onChanged(Value());
    }
    void Unsubscribe(const EventEx::On<T>& onChanged) { m_onChanged.Delete(onChanged); }

    bool operator==(const PrefsValue& other) const { return Value() == other.Value(); }
    auto operator<=>(const PrefsValue& other) const { return Value() <=> other.Value(); }
    size_t GetHashCode() const { return std::hash<typename Form::Type>()(Form::From(Value())); }
    std::string ToString() const {
        if constexpr (std::is_same_v<T, bool>) {
            return Value() ? "True" : "False";
        } else if constexpr (std::is_arithmetic_v<T>) {
            return fmt::to_string(Value());
        } else {
            return Value().ToString();
        }
    }

private:
    std::string m_szKey;
    /// The last value read or written, which also serves as the default of the next read.
    mutable T m_currentValue;
    mutable bool m_bInitialized = false;
    EventEx::Type<T> m_onChanged;
};

/// A flag kept as the number 1 or 0.
struct FlagAsInt {
    using Type = int;
    static bool IntToBool(int iValue) { return iValue > 0; }
    static int BoolToInt(bool bValue) { return bValue ? 1 : 0; }
    static Type From(bool value) { return BoolToInt(value); }
    static std::optional<bool> ToValue(Type stored) { return IntToBool(stored); }
};

using PrefsBool = PrefsValue<bool, FlagAsInt>;
using PrefsInt = PrefsValue<int>;
using PrefsFloat = PrefsValue<float>;
using PrefsLong = PrefsValue<std::int64_t>;
using PrefsDateTime = PrefsValue<DateTime>;

}  // namespace Kestrix
