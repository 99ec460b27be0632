#pragma once

#include "foundation/behaviour/persistent_singleton.h"

namespace Kestrix {

class ISingletonManager {
public:
    virtual ~ISingletonManager() = default;
    virtual void OnLogOut() = 0;
};

/// A persistent singleton that hears when the player logs out.
template <class T>
class ManagedSingleton : public PersistentSingleton<T>, public ISingletonManager {
public:
    /// Never creates the singleton.
    static void LogOut() {
        for (const Ref<ManagedSingleton>& manager : std::vector(s_managers)) {
            if (manager) manager->OnLogOut();
        }
    }

protected:
    void OnAwake() override { s_managers.emplace_back(this); }
    void OnQuit() override { std::erase(s_managers, this); }

private:
    static inline std::vector<Ref<ManagedSingleton>> s_managers;
};

}  // namespace Kestrix
