#pragma once

#include "engine/scene/scene.h"
#include "foundation/logging/debug_empty.h"

namespace Kestrix {

/// The one instance of component `T`: found in the scene or made on first use, and kept across scene loads. A second
/// instance destroys its own object. A subclass that overrides a hook calls this one's first.
template <class T>
class PersistentSingleton : public Component {
public:
    /// Empty once the singleton has been destroyed, so that nothing is made anew while the game quits.
    static Ref<T> Instance() {
        if (singleInstance) return singleInstance;
        if (onQuit || !Scene::Exists()) return {};
        Ref<T> instance = Scene::Get().FindComponent<T>();
        if (!instance) instance = Object::Create(QualifiedName())->template AddComponent<T>();
        static_cast<PersistentSingleton&>(*instance).Claim();
        return singleInstance;
    }
    static bool IsInstantiated() { return singleInstance; }

    /// An instance on an inactive object stands aside until it is activated.
    void OnCreate() override {
        if (IsActive()) Claim();
    }
    void OnEnable() override { Claim(); }

    void OnDestroy() override {
        if (singleInstance != this) return;
        DebugEmpty::Log("singleton destroyed");
        onQuit = true;
        AtShutdown([] { onQuit = false; });
        OnQuit();
        singleInstance = nullptr;
    }

protected:
    /// Once, when this instance is accepted as the singleton.
    virtual void OnAwake() {}
    /// When the singleton is destroyed.
    virtual void OnQuit() {}

private:
    static std::string QualifiedName() {
        std::string name = NameOf(typeid(T));
        for (std::size_t at; (at = name.find("::")) != std::string::npos;) name.replace(at, 2, ".");
        return name;
    }

    void Claim() {
        if (std::exchange(m_isAwake, true)) return;
        if (singleInstance) {
            DebugEmpty::Log("duplicate refused");
            GetObject()->Destroy();
            return;
        }
        singleInstance = static_cast<T*>(this);
        GetObject()->KeepAcrossScenes();
        OnAwake();
    }

    static inline Ref<T> singleInstance;
    static inline bool onQuit = false;
    bool m_isAwake = false;
};

}  // namespace Kestrix
