#pragma once

#include "zombies/zombie_part_component.h"

class ZombieGravityBodyComponent;

/// A zombie's trunk. It follows `ZombiebodyObject` until a blast launches it; from then on the zombie follows it.
/// While it is dynamic, touching the ground calls the zombie's `LandingZombie`.
class ZombiebodyComponent : public ZombiePartComponent {
public:
    void Describe(Schema& schema) override;
    void OnPhysicsStep() override;

    /// Physics leads: this object and the zombie take the body's pose.
    virtual void CopyBodyTransformData();
    /// The skeleton leads: the body takes the bone's place.
    virtual void bodyTransformData();
    virtual void OnBodyHit(SKillParameters& skillParam, Vec3 baseballPos, const Hit& hit);

    /// Launches the body a frame later, under double gravity. With `modify` 1 the impulse is `vel.x` and a lift of
    /// its own; otherwise it is `vel` times `modify`. Hand it to the zombie's `StartRoutine`.
    virtual Routine ActiveExplosion(Vec2 vel, float modify);
    /// Lets the body tumble away with an impulse in the next step.
    virtual void ActiveSimpleExplosion(Vec2 vel);
    virtual void ActiveSimpleExplosionFixedRotation(Vec2 vel);
    /// Also lets go of the gravity body.
    void DisableCollider() override;
    /// Stands it on the street, static and hittable.
    virtual void SetDefaultZombieState();

    Ref<Body> ZombieBody() const { return GetBody(); }
    Vec2 LinearVelocity() const { return GetBody()->Velocity(); }
    /// It is moving fast enough to count as thrown about.
    bool Ragdolled() const;
    /// In degrees.
    float Rotation() const { return zombieBody ? zombieBody->Angle() * kRadToDeg : 0; }

    Ref<Object> ZombiebodyObject;
    /// A bone whose hops the body joins in, if any.
    Ref<Object> hopBone;
    Ref<ZombieGravityBodyComponent> GravityBody;
    /// Physics leads from the start.
    bool RagdollZombie = false;
    /// It has been launched.
    bool explosion = false;

protected:
    void OnSetUp() override;
    Ref<Body>& PartBody() override { return zombieBody; }
    const Ref<Body>& PartBody() const override { return zombieBody; }
    void TakeBodyPose(float lift);
    void FallWithGravityBody();
    void MakeDynamic();

    Ref<Body> zombieBody;
    bool updateExplosion = false;
    bool updateSimpleExplosion = false;
    Vec2 explosionImpulse{0};

private:
    bool OnContact(Fixture own, Fixture other, const Contact& contact);
};
