#pragma once

#include <memory>
#include <stdexcept>

#include "engine/core/ref.h"

/// Base of the systems of which one exists while an engine runs; `T::Get()` reaches it.
template <class T>
class Current {
public:
    static bool Exists() { return current_ != nullptr; }
    static T& Get() {
        if (!current_) throw std::logic_error("no " + NameOf(typeid(T)) + " is running");
        return *static_cast<T*>(current_);
    }

    Current(const Current&) = delete;
    Current& operator=(const Current&) = delete;

protected:
    Current() {
        if (current_) throw std::logic_error("a second " + NameOf(typeid(T)) + " was started");
        current_ = this;
    }
    ~Current() { current_ = nullptr; }

private:
    static inline Current* current_ = nullptr;
};

/// Runs `reset` once, when the running engine has destroyed its scene. For static state that must not outlive it.
void AtShutdown(void (*reset)());

/// The one `T`, made on first use and destroyed when the running engine shuts down, so that the next engine starts
/// with a fresh one.
template <class T>
T& ShutdownScoped() {
    static std::unique_ptr<T> instance;
    if (!instance) {
        instance = std::make_unique<T>();
        AtShutdown([] { instance.reset(); });
    }
    return *instance;
}
