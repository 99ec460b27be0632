#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/physics/contact.h"
#include "engine/scene/component.h"

enum class BodyType { Static, Kinematic, Dynamic };

/// A rigid body with its shapes; docs/physics.md lists the template's fields.
///
/// It can be used from the moment it is instantiated, and is in the world while it is enabled and its object active.
/// Until its first step, or until code places it, it follows its object's position, turn and scale. Every edit is
/// safe inside a contact handler: getters answer with the new value at once, and the world takes it after the step.
/// Angles are in radians, counter-clockwise.
class Body : public Component {
public:
    /// Runs when a contact begins, before the bounce. Answering false lets the two pass through each other.
    using ContactHandler = Delegate<bool(Fixture own, Fixture other, const Contact& contact)>;

    Body();
    ~Body() override;

    void Describe(Schema& schema) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    /// `AddContactHandler({this, &Crate::OnContact})`; one that is already there is not added again.
    void AddContactHandler(ContactHandler handler);
    void RemoveContactHandler(const ContactHandler& handler);
    /// What the body touches now, sensors included, without the contacts that pass through.
    std::vector<Contact> Contacts() const;

    /// The template's `tag`, or else the object's. Fixtures without a tag of their own share it.
    const std::string& BodyTag() const;
    void SetBodyTag(std::string tag);
    Component* Owner() const;
    template <class T>
    T* OwnerAs() const {
        return dynamic_cast<T*>(Owner());
    }
    /// Links the body, and with it all its fixtures, to the component that they stand for.
    void SetOwner(Component* owner);
    std::vector<Fixture> Fixtures() const;
    Fixture FirstFixture() const;

    /// Whether each step copies the body's x, y and angle onto its object.
    bool UpdateBody() const;
    void SetUpdateBody(bool drives);
    BodyType Type() const;
    void SetType(BodyType type);
    bool IsDynamic() const { return Type() == BodyType::Dynamic; }

    Vec2 Position() const;
    float Angle() const;
    void SetPose(Vec2 position, float angle);
    void SetPosition(Vec2 position) { SetPose(position, Angle()); }
    void SetAngle(float angle) { SetPose(Position(), angle); }
    /// Puts the body where its object is, turned as it is.
    void MoveToObject();

    Vec2 Velocity() const;
    void SetVelocity(Vec2 velocity);
    float AngularVelocity() const;
    void SetAngularVelocity(float radiansPerSecond);
    /// Clears both velocities and any force that waits for the step.
    void ResetMotion();
    /// At the centre of mass. Impulses and forces wake the body.
    void ApplyImpulse(Vec2 impulse);
    void ApplyImpulse(Vec2 impulse, Vec2 worldPoint);
    void ApplyAngularImpulse(float impulse);
    /// Acts for the next step.
    void ApplyForce(Vec2 force);
    void ApplyTorque(float torque);

    /// 0 unless the body is dynamic.
    float Mass() const;
    /// About the body's origin; 0 unless the body is dynamic and free to turn.
    float Inertia() const;
    /// Overrides the shapes' mass, and scales the inertia with it, until `ResetMass`.
    void SetMass(float mass);
    void ResetMass();

    float GravityScale() const;
    void SetGravityScale(float scale);
    bool IgnoresGravity() const;
    void SetIgnoreGravity(bool ignore);
    float LinearDamping() const;
    void SetLinearDamping(float damping);
    float AngularDamping() const;
    void SetAngularDamping(float damping);
    bool HasFixedRotation() const;
    void SetFixedRotation(bool fixed);
    /// A bullet can't tunnel through other moving bodies.
    void SetBullet(bool bullet);
    bool IsAwake() const;
    void SetAwake(bool awake);
    void SetSleepingAllowed(bool allowed);

    /// These read the first fixture and write all of them.
    bool IsSensor() const { return FirstFixture().IsSensor(); }
    void SetSensor(bool sensor);
    int Category() const { return FirstFixture().Category(); }
    /// By number, 1 to 16.
    void SetCategory(int number);
    int Mask() const { return FirstFixture().Mask(); }
    /// Category n is bit n - 1: the mask 13 meets categories 1, 3 and 4.
    void SetMask(int bits);
    void SetFriction(float friction);
    void SetRestitution(float restitution);
    void SetDensity(float density);

protected:
    void OnAttach() override;

private:
    friend class Joint;

    std::shared_ptr<BodyState> state_;
};
