#pragma once

#include "foundation/pool/object_pool.h"

namespace Kestrix {

/// Base of a pooled component `T`. It is sent back with `BackToPool`, not destroyed.
template <class T>
class PoolBehaviour : public CachedBehaviour {
public:
    const std::string& poolName() const { return m_szPoolName; }
    /// It belongs to a pool, whether it is idle or handed out.
    bool isInPool() const { return m_bInPool; }

    /// Does nothing if no pool is registered under its pool's name.
    void BackToPool() {
        if (const auto pool = FindPool()) pool->PushInstance(static_cast<T*>(this));
    }

    void InitInstance(std::string poolName) {
        SetActive(false);
        m_szPoolName = std::move(poolName);
        m_bInPool = true;
    }
    void RestoreInstance(const Template& templateObject) {
        SetActive(false);
        m_bInPool = true;
        RestoreDefault(templateObject);
    }
    /// Cuts it off from its pool.
    void DelInstance() { m_szPoolName.clear(); }

    void OnApplicationQuit() override { m_bInPool = false; }

    void OnDestroy() override {
        const auto pool = FindPool();
        if (!m_bInPool || !pool) return;
        Log::Warning("Do not Destroy ManagedObject - '{0}'. use ObjectPoolManager.PushInstance().", Name());
        pool->RemoveInstance(static_cast<T*>(this));
    }

protected:
    /// Undoes what use has changed, when it goes back.
    virtual void RestoreDefault(const Template& templateObject) {}

private:
    Ref<ObjectPool<T>> FindPool() const { return RegisteredBehaviour::GetCachedBehaviour<ObjectPool<T>>(m_szPoolName); }

    std::string m_szPoolName;
    bool m_bInPool = false;
};

}  // namespace Kestrix
