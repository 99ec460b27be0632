#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <type_traits>
#include <vector>

#include "engine/core/ref.h"

/// What makes two delegates the same listener.
struct DelegateIdentity {
    const void* target = nullptr;
    std::array<uintptr_t, 2> method{};

    template <class Pointer>
    static DelegateIdentity Of(const void* target, Pointer method) {
        static_assert(sizeof method <= sizeof DelegateIdentity::method);
        DelegateIdentity identity{target};
        std::memcpy(identity.method.data(), &method, sizeof method);
        return identity;
    }
    static DelegateIdentity Unique() {
        static uintptr_t count = 0;
        return {nullptr, {++count, UINTPTR_MAX}};
    }
    bool operator==(const DelegateIdentity&) const = default;
};

template <class Signature>
class Delegate;

/// A comparable callback: `{this, &Class::Method}`, a function, a lambda, or `{owner, lambda}`. Methods and
/// functions equal others that name the same; a lambda equals only its copies. Once a `Tracked` owner is destroyed
/// the delegate reads as empty, and calling an empty delegate does nothing.
template <class Result, class... Args>
class Delegate<Result(Args...)> {
public:
    Delegate() = default;
    Delegate(std::nullptr_t) {}

    template <class Callable>
    requires(!std::same_as<Callable, Delegate> && std::is_invocable_r_v<Result, Callable&, Args...>)
        Delegate(Callable callable)
        : call_(callable) {
        if constexpr (std::is_pointer_v<Callable>) {
            identity_ = DelegateIdentity::Of(nullptr, callable);
        } else {
            identity_ = DelegateIdentity::Unique();
        }
    }

    template <class Owner, class Callable>
    Delegate(Owner* owner, Callable callable) {
        if constexpr (std::is_base_of_v<Tracked, Owner>) owner_ = owner;
        if constexpr (std::is_member_function_pointer_v<Callable>) {
            identity_ = DelegateIdentity::Of(owner, callable);
            call_ = [owner, callable](Args... args) { return (owner->*callable)(std::forward<Args>(args)...); };
        } else {
            identity_ = DelegateIdentity::Unique();
            call_ = std::move(callable);
        }
    }
    template <class Owner, class Callable>
    Delegate(Ref<Owner> owner, Callable callable) : Delegate(&*owner, std::move(callable)) {}

    Result operator()(Args... args) const { return *this ? call_(std::forward<Args>(args)...) : Result(); }
    explicit operator bool() const { return call_ && !Expired(); }
    /// True once the owner has been destroyed.
    bool Expired() const { return owner_.Expired(); }
    const Tracked* Owner() const { return owner_.Get(); }
    const DelegateIdentity& Identity() const { return identity_; }
    bool operator==(const Delegate& other) const {
        return identity_ == other.identity_ && Expired() == other.Expired();
    }

private:
    std::function<Result(Args...)> call_;
    DelegateIdentity identity_;
    Ref<const Tracked> owner_;
};

using Callback = Delegate<void()>;

/// Listeners in the order of adding. A raise walks the list as it stood when the raise began, skipping listeners
/// whose owner is gone, so nobody has to unsubscribe on destruction.
template <class... Args>
class Event {
public:
    using Listener = Delegate<void(Args...)>;

    /// A listener that is already there is not added again.
    void Add(Listener listener) {
        std::erase_if(listeners_, [](const Listener& old) { return old.Expired(); });
        for (const Listener& old : listeners_) {
            if (old == listener) return;
        }
        listeners_.push_back(std::move(listener));
    }
    void Remove(const Listener& listener) { std::erase(listeners_, listener); }
    void Clear() { listeners_.clear(); }
    bool Empty() const { return listeners_.empty(); }

    void operator()(Args... args) const {
        for (const Listener& listener : std::vector(listeners_)) listener(args...);
    }

private:
    std::vector<Listener> listeners_;
};
