/*
 * Starts the run at activation and ends it near the stop position.
 */
#include "zombies/walking/hooligan_zombie_component.h"

#include "engine/scene/schema.h"

REGISTER_COMPONENT(HooliganZombieComponent);

void HooliganZombieComponent::Describe(Schema& schema) {
    HelmetZombieComponent::Describe(schema);
    DESCRIBE_FIELDS(WalkFalgValue);
}

void HooliganZombieComponent::SetActivate(bool active) {
    HelmetZombieComponent::SetActivate(active);
    if (active) SetBool("RunBool", isRun = true);
}

void HooliganZombieComponent::AfterBaseFrame() {
    // `isRun` lets the change happen once: with a stop position of 10 and the default 25, it walks
    // from 35 on.
    if (isRun && Position().x <= stopPosition + WalkFalgValue) SetBool("RunBool", isRun = false);
}
