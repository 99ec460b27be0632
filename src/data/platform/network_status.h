#pragma once

#include "foundation/behaviour/persistent_singleton.h"
#include "foundation/events/event_ex.h"
#include "services/device/device.h"

namespace Kestrix {

class IntervalProcessor;

/// Keeps an eye on whether the machine is online, so that a network failure can be told from other failures.
class NetworkStatus : public PersistentSingleton<NetworkStatus> {
public:
    static EventEx::Value<Reachability>& currentStatus();

    void Describe(Schema& schema) override;
    void OnCreate() override;
    void OnStart() override;

    static void UpdateNetworkStatus();

    /// Seconds of real time.
    float checkStatusInterval = 0.5f;

private:
    /// The poll, on this object.
    Ref<IntervalProcessor> intervalProcessor_;
};

}  // namespace Kestrix
