#pragma once

#include <atomic>

#include "foundation/events/listeners.h"

/// Typed events, held by value in their owners' fields. A call runs the listeners that were there when it began, in
/// the order of adding; what one of them throws reaches the caller and stops the rest. Main thread only.
namespace Kestrix::EventEx {

/// A listener: `{this, &Class::Method}`, a function or a lambda.
template <class... Args>
using On = Delegate<void(Args...)>;

/// A listener with an answer.
template <class Result = bool, class... Args>
using Check = Delegate<Result(Args...)>;

template <class Signature>
bool isAlreadyAdded(std::span<const Delegate<Signature>> arrayCallbacks,
                    const std::type_identity_t<Delegate<Signature>>& newCallback) {
    return std::ranges::find(arrayCallbacks, newCallback) != arrayCallbacks.end();
}

/// Null counts as present in every list but the empty one.
template <class Signature>
bool isAlreadyAdded(const Listeners<Signature>& callbackList,
                    const std::type_identity_t<Delegate<Signature>>& newCallback) {
    return callbackList && (IsNull(newCallback) || isAlreadyAdded(callbackList.Entries(), newCallback));
}

/// Appends the listener unless it is already there.
template <class Signature>
bool Combine(Listeners<Signature>& func, const std::type_identity_t<Delegate<Signature>>& newDelegate) {
    if (isAlreadyAdded(func, newDelegate)) return false;
    func = func + newDelegate;
    return true;
}

template <class Signature>
void Remove(Listeners<Signature>& func, const std::type_identity_t<Delegate<Signature>>& newDelegate) {
    func = func - newDelegate;
}

template <class Signature>
bool AddTo(const std::type_identity_t<Delegate<Signature>>& newDelegate, Listeners<Signature>& targetList) {
    return Combine(targetList, newDelegate);
}

template <class Signature>
void DelFrom(const std::type_identity_t<Delegate<Signature>>& newDelegate, Listeners<Signature>& targetList) {
    Remove(targetList, newDelegate);
}

/// Calls once for each target, null ones too.
template <class Sequence>
void BroadcastCall(const Sequence& targets, const On<std::iter_value_t<decltype(std::begin(targets))>>& call) {
    for (const auto& target : targets) call(target);
}

template <class... Args>
std::string ToLogString(const On<Args...>& source) {
    if (IsNull(source)) return "null";
    std::string types;
    ((types += (types.empty() ? "<" : ", ") + NameOf(typeid(Args))), ...);
    if (!types.empty()) types += ">";
    const std::string target = TargetText(source);
    return "'EventOn" + types + " : Target = [" + (target == "null" ? "" : target) + "], Method = [" +
           MethodText(source.Identity()) + "]'";
}

/// What the two kinds of event share: the list and its upkeep.
template <class Signature>
class EventBase {
public:
    using Listener = Delegate<Signature>;

    EventBase() = default;
    explicit EventBase(const Listener& newDelegate) : m_delegate(newDelegate) {}

    bool isEmpty() const { return !m_delegate; }
    Listeners<Signature> Get() const { return m_delegate; }
    /// Replaces all listeners.
    void Set(const Listener& newDelegate) { m_delegate = newDelegate; }
    void Set(const Listeners<Signature>& newDelegate) { m_delegate = newDelegate; }
    /// False for a listener that is already there.
    bool Add(const Listener& newDelegate) { return Combine(m_delegate, newDelegate); }
    void Delete(const Listener& newDelegate) { Remove(m_delegate, newDelegate); }
    void DeleteAll() { m_delegate = {}; }

protected:
    Listeners<Signature> m_delegate;
};

/// An event that tells its listeners something.
template <class... Args>
class Type : public EventBase<void(Args...)> {
public:
    using EventBase<void(Args...)>::EventBase;

    /// False if nobody listens.
    bool Call(const Args&... args) const {
        if (this->isEmpty()) return false;
        this->m_delegate.Invoke(args...);
        return true;
    }

    /// One call for each element that is not null, each to the listeners of that moment.
    template <class Sequence>
    bool BatchCall(const Sequence& value) const {
        if (this->isEmpty()) return false;
        for (const auto& element : value) {
            if constexpr (requires { element.operator->(); } || std::is_pointer_v<std::decay_t<decltype(element)>>) {
                if (!element) continue;
            }
            Call(element);
        }
        return true;
    }
};

/// An event that asks its listeners something.
template <class Result = bool, class... Args>
class TypeCheck : public EventBase<Result(Args...)> {
public:
    using EventBase<Result(Args...)>::EventBase;

    /// The last listener's answer, or the default if nobody listens.
    Result Call(const Args&... args) const { return this->m_delegate.Invoke(args...); }
};

/// A value that, when it changes, runs its updater and then tells its observers.
template <class T>
class Value {
public:
    Value() = default;
    explicit Value(T initValue) : m_value(std::move(initValue)) {}

    const T& value() const { return m_value; }
    void SetValue(T value) {
        if (value == m_value) return;
        m_value = std::move(value);
        m_updater.Call();
        // A copy, so that all observers of one change hear the same value even if one of them sets another.
        m_callback.Call(T(m_value));
    }

    void SetUpdater(const On<>& newUpdater, bool bUpdateNow) {
        m_updater.Set(newUpdater);
        if (bUpdateNow) m_updater.Call();
    }
    void DelUpdater() { m_updater.DeleteAll(); }

    /// With `bCallbackNow` the callback runs at once, even if it was an observer already.
    void AddObserver(const On<T>& callback, bool bCallbackNow) {
        m_callback.Add(callback);
        if (bCallbackNow) callback(m_value);
    }
    void DelObserver(const On<T>& callback) { m_callback.Delete(callback); }

private:
    T m_value{};
    Type<> m_updater;
    Type<T> m_callback;
};

/// A value that any thread may write, and that reaches its observers when the main thread calls `Update`.
template <class T>
class ValueThreadSafe {
public:
    explicit ValueThreadSafe(T initValue = {}) : m_valueThread(initValue), m_value(initValue) {}

    /// What was last written, published or not.
    T value() const { return m_valueThread; }
    void SetValue(T value) { m_valueThread = value; }

    /// What was last published.
    const T& valueSync() const { return m_value.value(); }
    void Update() { m_value.SetValue(m_valueThread); }

    void SetUpdater(const On<>& newUpdater, bool bUpdateNow) { m_value.SetUpdater(newUpdater, bUpdateNow); }
    void DelUpdater() { m_value.DelUpdater(); }
    void AddObserver(const On<T>& callback, bool bCallbackNow) { m_value.AddObserver(callback, bCallbackNow); }
    void DelObserver(const On<T>& callback) { m_value.DelObserver(callback); }

private:
    std::atomic<T> m_valueThread;
    Value<T> m_value;
};

}  // namespace Kestrix::EventEx

/// The game uses the same family under its short name.
namespace EventEx = Kestrix::EventEx;
