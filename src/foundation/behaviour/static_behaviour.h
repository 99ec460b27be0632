#pragma once

#include "engine/core/log.h"
#include "foundation/behaviour/cached_behaviour.h"

namespace Kestrix {

/// Remembers the first `T` that the scene creates. It makes none itself and goes with its scene.
template <class T>
class StaticBehaviour : public CachedBehaviour {
public:
    static Ref<T> Instance() { return currentInstance; }

    template <class TDerived>
    static Ref<TDerived> GetInstance() {
        return currentInstance.template As<TDerived>();
    }

    void OnCreate() override {
        if (currentInstance) {
            Log::Error("StaticBehaviour<{}> is already exist!!", NameOf(typeid(T)));
        } else {
            currentInstance = static_cast<T*>(this);
        }
    }

    void OnDestroy() override {
        if (currentInstance == this) currentInstance = nullptr;
    }

private:
    static inline Ref<T> currentInstance;
};

}  // namespace Kestrix
