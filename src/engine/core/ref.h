#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <typeinfo>
#include <vector>

/// Base of whatever a `Ref` can point at. Each instance takes a slot whose generation moves on when it dies.
/// Main thread only.
class Tracked {
public:
    Tracked();
    /// A copy is a new thing: references to the original don't follow it.
    Tracked(const Tracked&) : Tracked() {}
    Tracked& operator=(const Tracked&) { return *this; }
    virtual ~Tracked();

private:
    template <class T>
    friend class Ref;

    /// Slot 0 belongs to nobody and stays at generation 0, which no reference holds.
    static inline std::vector<uint32_t> generations_{0};
    static inline std::vector<uint32_t> freeSlots_;
    uint32_t slot_;
};

/// The readable name of a type.
std::string NameOf(const std::type_info& type);
[[noreturn]] void ThrowEmptyRef(const std::type_info& pointerType);

/// A checked pointer that reads as empty once its target is destroyed. Using an empty one throws; the engine logs
/// that and goes on with the next callback. `T` may be merely declared wherever a `Ref<T>` is only stored.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target_(target) {
        if (!target) return;
        slot_ = static_cast<const Tracked*>(target)->slot_;
        generation_ = Tracked::generations_[slot_];
    }
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return Tracked::generations_[slot_] == generation_ ? target_ : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const {
        T* target = Get();
        if (!target) ThrowEmptyRef(typeid(T*));
        return target;
    }
    T& operator*() const { return *operator->(); }

    /// Empty unless the target is a `U`.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }
    /// True if it pointed at something that has since been destroyed.
    bool Expired() const { return target_ && !Get(); }

private:
    T* target_ = nullptr;
    uint32_t slot_ = 0;
    uint32_t generation_ = 1;
};
