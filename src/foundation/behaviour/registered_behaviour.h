#pragma once

#include <map>

#include "foundation/behaviour/cached_behaviour.h"

namespace Kestrix {

/// A component that other code finds by a key. It registers on creation if `isRegistered` is set; the first to take
/// a key keeps it.
class RegisteredBehaviour : public CachedBehaviour {
public:
    /// Empty if the key is unknown or belongs to another class.
    template <class T>
    static Ref<T> GetCachedBehaviour(std::string_view key) {
        return Find(key).As<T>();
    }
    static void ClearAllCachedBehaviour();

    virtual std::string BehaviourKey() const = 0;

    void Describe(Schema& schema) override;
    void OnCreate() override;
    void OnDestroy() override;

    bool isRegistered = false;

private:
    static Ref<RegisteredBehaviour> Find(std::string_view key);

    static std::map<std::string, Ref<RegisteredBehaviour>, std::less<>> s_dicCachedBehaviours;
};

}  // namespace Kestrix
