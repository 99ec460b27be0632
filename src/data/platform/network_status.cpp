/*
 * Publishes the machine's reachability as a shared observable value, read once on creation and
 * then polled at an interval of real time.
 */
#include "data/platform/network_status.h"

#include "engine/scene/schema.h"
#include "foundation/routine/interval_processor.h"
#include "services/services.h"

REGISTER_COMPONENT_AS(Kestrix::NetworkStatus, "NetworkStatus");

namespace Kestrix {

EventEx::Value<Reachability>& NetworkStatus::currentStatus() {
    static EventEx::Value<Reachability> status;
    AtShutdown([] { status = {}; });
    return status;
}

void NetworkStatus::Describe(Schema& schema) {
    DESCRIBE_FIELDS(checkStatusInterval);
}

void NetworkStatus::OnCreate() {
    PersistentSingleton::OnCreate();
    // Takes a first reading before the poll exists, so the status needn't wait for OnStart and the
    // first interval.
    UpdateNetworkStatus();
}

void NetworkStatus::OnStart() {
    intervalProcessor_ = IntervalProcessor::CreateProcessor(GetObject(), checkStatusInterval, {&UpdateNetworkStatus});
    intervalProcessor_->SetRealtime(true);
}

void NetworkStatus::UpdateNetworkStatus() {
    currentStatus().SetValue(Services::Machine().NetworkReachability());
}

}  // namespace Kestrix
