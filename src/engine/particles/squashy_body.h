#pragma once

#include "engine/physics/body.h"

/// A jelly: the `Body` on its object bounces without rolling, while the `look` below it squashes, stretches and rocks
/// on springs. Give the look its pivot at the bottom, so that it flattens against the ground.
class SquashyBody : public Component {
public:
    void Describe(Schema& schema) override;
    void OnCreate() override;
    void OnAnimate() override;

    /// Puts the object and its body there; with `stop`, at rest and in shape.
    void Place(Vec3 position, bool stop = true);
    /// Pushes for one step.
    void AddForce(Vec2 force);
    /// Sets it rocking.
    void AddTorque(float torque);
    /// Off, it leaves the physics world and stays on show.
    void SetSimulated(bool simulated);

    /// Raised whenever it begins to touch something.
    Event<> Touched;

private:
    /// A damped swing about zero.
    struct Spring {
        void Advance(float seconds, float hertz, float damping, float limit);

        float value = 0;
        float speed = 0;
    };

    bool OnContact(Fixture own, Fixture other, const Contact& contact);

    Ref<Object> look_;
    float frequency_ = 3.5f;  // Hz
    float damping_ = 0.15f;   // 1 would not swing at all
    float softness_ = 0.45f;  // squash a second, for each unit a second of impact

    Ref<Body> body_;
    Vec3 restScale_;
    Spring squash_;  // positive is flat and wide
    Spring tilt_;    // radians
};
