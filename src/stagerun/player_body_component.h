#pragma once

#include "engine/physics/fixture.h"
#include "engine/scene/component.h"

class Body;

/// Carries a physics body along with a bone of the batter, so that balls can hit him.
class PlayerBodyComponent : public Component {
public:
    void Describe(Schema& schema) override;
    void OnStart() override;
    void OnPhysicsStep() override;

protected:
    /// Sets the body up to follow the bone: it moves only when told, and neither falls nor turns.
    static void Follow(Body& body);
    /// Puts the object on the bone, and the body at the bone's place and this far from it.
    void FollowBone(Body& body, Vec2 offset);

    Ref<Object> bone_;

private:
    Ref<Body> playerBody;
};

/// The same for his head, whose body sits at the centre of its round collider.
class PlayerHeadComponent : public PlayerBodyComponent {
public:
    void Describe(Schema& schema) override;
    void OnStart() override;
    void OnPhysicsStep() override;

private:
    Ref<Body> playerHead;
    Fixture headCollider;
};
