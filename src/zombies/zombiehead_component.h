#pragma once

#include "zombies/zombie_part_component.h"

/// A zombie's head, or a helmet that has a collider of its own: a circle that follows `ZombieheadObject`.
class ZombieheadComponent : public ZombiePartComponent {
public:
    void Describe(Schema& schema) override;
    void OnPhysicsStep() override;

    void OnHeadHit(SKillParameters& skillParam, Vec3 baseballPos, const Hit& hit);
    void OnHeadTopHit(SKillParameters& skillParam, Vec3 baseballPos, const Hit& hit);
    /// Puts it back on its bone, static, after physics has led.
    virtual void SetDefaultZombieState();
    /// It stays on its bone, but now notices the ground.
    void ChangeDynamic();

    Ref<Body> ZombieHeadBody() const { return GetBody(); }
    /// Of its circle; before the set-up, of the body's first shape.
    float Radius() const { return (headCollider ? headCollider : GetBody()->FirstFixture()).Radius(); }

    Ref<Object> ZombieheadObject;
    /// Of the body from the bone, in the world's axes.
    Vec2 Centre{0};
    /// Physics leads from the start.
    bool RagdollZombie = false;

protected:
    void OnSetUp() override;
    Ref<Body>& PartBody() override { return zombieHeadBody; }
    const Ref<Body>& PartBody() const override { return zombieHeadBody; }

private:
    bool OnContact(Fixture own, Fixture other, const Contact& contact);
    void bodyTransformData();

    Ref<Body> zombieHeadBody;
    /// The head's circle, taken at the set-up.
    Fixture headCollider;
};
