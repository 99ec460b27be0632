#pragma once

#include "engine/physics/body.h"
#include "zombies/hit.h"

class ZombieController;
struct SKillParameters;

/// A part of a zombie as the physics world knows it: an object with a `Body` that stands in for a bone. The body's
/// and its fixtures' owner is the zombie; the part itself is `fixture.GetBody()->GetComponent<Part>()`. Each kind of
/// part keeps the body in a field of its own name, which `PartBody` answers.
class ZombiePartComponent : public Component {
public:
    void Describe(Schema& schema) override;
    void OnStart() override { Start(); }

    /// The set-up; only the first call does anything.
    void Start();
    /// From then on it meets only the ground.
    virtual void DisableCollider();
    /// It meets the ground and balls.
    virtual void EnableCollider();
    /// Switches the collider off and marks the part dead.
    void Retire();
    Ref<Body> GetBody() const {
        const Ref<Body>& body = PartBody();
        return body ? body : GetComponent<Body>();
    }

    Ref<ZombieController> ParentController;
    /// The part is dead, and balls ignore it.
    bool destroy = false;

protected:
    virtual void OnSetUp() { LetSkeletonLead(); }
    /// The body no longer moves the object, falls or turns.
    void LetSkeletonLead();
    /// Puts this object on the bone, and the body there too, upright and shifted by `offset`.
    void Follow(const Object& bone, Vec2 offset = {0, 0});
    static bool IsGround(const Fixture& a, const Fixture& b) { return a.Tag() == "ground" || b.Tag() == "ground"; }

    /// The body on this object; empty until the set-up.
    virtual Ref<Body>& PartBody() = 0;
    virtual const Ref<Body>& PartBody() const = 0;
};
