#pragma once

#include "engine/core/log.h"
#include "engine/scene/schema.h"
#include "foundation/behaviour/registered_behaviour.h"
#include "foundation/collections/queue_extensions.h"

namespace Kestrix {

/// Keeps instances of one template, whose root carries a `T` (a `PoolBehaviour<T>`). It hands them out active, takes
/// them back inactive, and grows when it runs out. They find their way back by the pool's name, so the template of
/// the pool has to set `isRegistered`.
template <class T>
class ObjectPool : public RegisteredBehaviour {
public:
    std::string BehaviourKey() const override { return m_szPoolName; }

    void Describe(Schema& schema) override {
        RegisteredBehaviour::Describe(schema);
        DESCRIBE_FIELDS(m_szPoolName, m_bCreateAtRoot, m_templateObject, m_iPoolSize);
    }
    void OnStart() override { Initialize(m_templateObject); }

    /// The quit passes idle instances by, as they are inactive.
    void OnApplicationQuit() override {
        for (const Ref<T>& clone : m_stackInactives) {
            if (clone) clone->OnApplicationQuit();
        }
    }

    /// Tops the idle instances up to the pool's size.
    virtual void Initialize(Template templateObject) {
        m_templateObject = std::move(templateObject);
        isRegistered = true;
        while (inactiveCount() < m_iPoolSize) {
            const Ref<T> clone = MakeClone();
            if (!clone) break;
            Shelve(clone, Template());
        }
    }

    /// The one that came back last, or a new one. Empty if none is idle and there is no template.
    Ref<T> PopInstance() {
        Ref<T> clone;
        for (; !clone && !m_stackInactives.empty(); m_stackInactives.pop_back()) clone = m_stackInactives.back();
        if (!clone) clone = MakeClone();
        if (!clone) return {};
        m_lstActives.push_back(clone);
        clone->SetActive(true);
        return clone;
    }

    /// Ignores what this pool has not handed out.
    void PushInstance(T* clone) {
        if (clone && std::erase(m_lstActives, clone) > 0) Shelve(clone, m_templateObject);
    }

    void PushAllInstances() {
        for (const Ref<T>& clone : std::exchange(m_lstActives, {})) {
            if (clone) Shelve(clone, m_templateObject);
        }
    }

    /// Forgets an instance and leaves it as it is.
    void RemoveInstance(T* clone) {
        if (clone && std::erase(m_lstActives, clone) == 0) StackExtensions::Remove(m_stackInactives, clone);
    }

    int activeCount() const { return static_cast<int>(m_lstActives.size()); }
    int inactiveCount() const { return static_cast<int>(m_stackInactives.size()); }

protected:
    std::string m_szPoolName = "edit pool name";
    bool m_bCreateAtRoot = false;
    Template m_templateObject;
    int m_iPoolSize = 20;

private:
    Ref<T> MakeClone() {
        if (!m_templateObject) return {};
        const Ref<Object> object = m_templateObject.Instantiate(m_bCreateAtRoot ? Ref<Object>() : GetObject());
        const Ref<T> clone = object->GetComponent<T>();
        if (clone) {
            clone->InitInstance(m_szPoolName);
        } else {
            Log::Error("pool {}: {} has no {}", m_szPoolName, object->Name(), NameOf(typeid(T)));
            object->Destroy();
        }
        return clone;
    }

    void Shelve(Ref<T> clone, const Template& restoreTo) {
        m_stackInactives.push_back(clone);
        clone->RestoreInstance(restoreTo);
    }

    std::vector<Ref<T>> m_stackInactives;
    std::vector<Ref<T>> m_lstActives;
};

}  // namespace Kestrix
