/*
 * Gives a zombie its height from a falling body while its bone sets the sideways place. The body
 * stays switched off until `Release`, and until then the step answers the bone's own height.
 */
#include "zombies/zombie_gravity_body_component.h"

#include "engine/physics/body.h"
#include "engine/scene/schema.h"

REGISTER_COMPONENT(ZombieGravityBodyComponent);

void ZombieGravityBodyComponent::Describe(Schema& schema) {
    DESCRIBE_FIELDS(ZombiebodyObject);
}

void ZombieGravityBodyComponent::Start() {
    if (zombiePhysicsBody) return;
    zombiePhysicsBody = GetComponent<Body>();
    zombiePhysicsBody->SetUpdateBody(false);
    zombiePhysicsBody->SetEnabled(false);
    zombiePhysicsBody->SetFixedRotation(true);
    zombiePhysicsBody->SetSleepingAllowed(false);
}

void ZombieGravityBodyComponent::Release(Vec2 position) {
    // A release may come before the component's own start, so the set-up is ensured here.
    Start();
    zombiePhysicsBody->SetEnabled(true);
    zombiePhysicsBody->SetPose(position, 0);
}

float ZombieGravityBodyComponent::FixedPhysicsUpdate() {
    const Vec3 bone = ZombiebodyObject->Position();
    if (!zombiePhysicsBody || !zombiePhysicsBody->IsEnabled()) return bone.y;
    // A bone at (120, 35) with the body at height 60 gives (120, 60).
    const Vec2 place(bone.x, zombiePhysicsBody->Position().y);
    GetObject()->SetXY(place);
    zombiePhysicsBody->SetPosition(place);
    return place.y;
}
