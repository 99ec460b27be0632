/*
 * Registers two placeholder components and holds the shared initialized flag, which is made on
 * first use and reset at shutdown.
 */
#include "data/platform/analytics_config.h"

#include "engine/core/current.h"
#include "engine/scene/schema.h"

REGISTER_COMPONENT_AS(Kestrix::AnalyticsConfig, "AnalyticsConfig");
REGISTER_COMPONENT_AS(Kestrix::UserIdentity, "UserIdentity");

Kestrix::EventEx::Value<bool>& Kestrix::AnalyticsConfig::isInitialized() {
    static EventEx::Value<bool> initialized;
    AtShutdown([] { initialized = {}; });
    return initialized;
}
