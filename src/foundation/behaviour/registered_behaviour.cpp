/*
 * Keeps a static table from keys to components, filled in `OnCreate` and emptied entry by entry in
 * `OnDestroy`, or all at once at shutdown. Components whose flag is off never touch it.
 */
#include "foundation/behaviour/registered_behaviour.h"

#include "engine/core/current.h"
#include "engine/core/log.h"
#include "engine/scene/schema.h"

namespace Kestrix {

std::map<std::string, Ref<RegisteredBehaviour>, std::less<>> RegisteredBehaviour::s_dicCachedBehaviours;

Ref<RegisteredBehaviour> RegisteredBehaviour::Find(std::string_view key) {
    const auto found = s_dicCachedBehaviours.find(key);
    return found == s_dicCachedBehaviours.end() ? Ref<RegisteredBehaviour>() : found->second;
}

void RegisteredBehaviour::ClearAllCachedBehaviour() {
    s_dicCachedBehaviours.clear();
}

void RegisteredBehaviour::Describe(Schema& schema) {
    DESCRIBE_FIELDS(isRegistered);
}

void RegisteredBehaviour::OnCreate() {
    if (!isRegistered) return;
    const std::string key = BehaviourKey();
    if (key.empty() || Find(key)) {
        Log::Error("RegisteredBehaviour.OnCreate - Failed!! BehaviourKey = '{0}' is not registered.\nException : {1}",
                   key, key.empty() ? "the key is empty" : "the key is taken");
        return;
    }
    s_dicCachedBehaviours[key] = this;
    AtShutdown(&ClearAllCachedBehaviour);
}

void RegisteredBehaviour::OnDestroy() {
    if (!isRegistered) return;
    // The key is asked for again, so it must be the same as on creation for the entry to be found.
    const std::string key = BehaviourKey();
    // A component that was refused its key must not remove the one that holds it.
    if (Find(key) == this) s_dicCachedBehaviours.erase(key);
}

}  // namespace Kestrix
