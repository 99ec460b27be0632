#pragma once

#include <functional>

#include "data/persistence/cloud_value.h"
#include "data/persistence/encrypt_prefs.h"
#include "data/persistence/stored_form.h"
#include "foundation/observable/typed_observable.h"

namespace Kestrix::CloudSave {

/// Holds a value the way an observable does, without telling anybody.
template <class T>
class Unobserved {
public:
    T Value() const { return m_localValue; }
    void SetValue(T value) { m_localValue = value; }

private:
    T m_localValue{};
};

/// A cloud value that is a flag, a number or a date. It reads as zero until it is loaded.
template <class T, class Holder>
class CloudPlainValue : public CloudValue {
    using Form = StoredForm<T>;

public:
    CloudPlainValue(std::string key, PersistenceType type, T initialValue, T defaultValue)
        : CloudValue(std::move(key), type, Form::From(initialValue), Form::From(defaultValue)), default_(defaultValue) {
        m_localPusher.Set([](const std::string& key, T value) { EncryptPrefs::Set(key, Form::From(value)); });
        m_localPuller.Set([](const std::string& key) -> std::optional<T> {
            const auto stored = EncryptPrefs::Find<typename Form::Type>(key);
            return stored ? Form::ToValue(*stored) : std::nullopt;
        });
        Register();
    }

    T value() const { return m_observer.Value(); }
    /// Stores it at once.
    virtual void SetValue(T newValue) {
        m_observer.SetValue(newValue);
        Store();
    }
    T defaultValue() const { return default_; }
    /// A restore takes the backup's value only if this holds of it, as the game's own rules would have it.
    void Require(std::function<bool(T)> rule) { rule_ = std::move(rule); }
    /// Hears of loads as well as of writes.
    Holder& observer() { return m_observer; }

private:
    void CommitCloud() final { cloudVariable()->Set(Form::From(value())); }
    bool PullCloud() final {
        const auto* typed = std::get_if<typename Form::Type>(&cloudVariable()->Get());
        if (!typed) return false;
        const std::optional<T> read = Form::ToValue(*typed);
        if (!read || (rule_ && !rule_(*read))) return false;
        m_observer.SetValue(*read);
        return true;
    }
    void PushLocal() const final { m_localPusher.Call(key(), value()); }
    bool PullLocal() final {
        const std::optional<T> read = m_localPuller.Call(key());
        if (read) m_observer.SetValue(*read);
        return read.has_value();
    }
    void PullDefault() final { m_observer.SetValue(default_); }

    Holder m_observer;
    T default_;
    std::function<bool(T)> rule_;
    /// Writes a value to the encrypted preferences under a key.
    EventEx::Type<std::string, T> m_localPusher;
    /// Reads the value under a key: nothing if it is missing or can't be read.
    EventEx::TypeCheck<std::optional<T>, std::string> m_localPuller;
};

template <class T>
using CloudObservableValue = CloudPlainValue<T, ObservableType::TypedObservable<T, true>>;

using CloudObEncBool = CloudObservableValue<bool>;
using CloudObEncInt = CloudObservableValue<int>;
using CloudObEncLong = CloudObservableValue<std::int64_t>;
using CloudObEncFloat = CloudObservableValue<float>;
using CloudObEncDouble = CloudObservableValue<double>;
using CloudValueDateTime = CloudPlainValue<DateTime, Unobserved<DateTime>>;

}  // namespace Kestrix::CloudSave
