/*
 * Builds four kinds of Box2D joint from the fields. Each Make fills a definition with the
 * connected body as A and the own body as B, so limits and motor speeds measure the own body
 * against the connected one. For the motor joints, Tune then sets the motor speed, the one value
 * that can change while the joint lives; limits and motor force are read only when it is made.
 */
#include "engine/physics/joints.h"

#include "engine/physics/body_state.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/schema.h"

// MotorJoint and AxisJoint are not registered: they leave Make pure, so neither can be created.
REGISTER_COMPONENT(RevoluteJoint);
REGISTER_COMPONENT(PrismaticJoint);
REGISTER_COMPONENT(WheelJoint);
REGISTER_COMPONENT(WeldJoint);

namespace {

b2Joint* Create(const JointSite& site, b2JointDef& def) {
    def.collideConnected = site.collide;
    return site.world.CreateJoint(&def);
}

b2Vec2 WorldAxis(const JointSite& site, Vec2 axis) {
    // A zero axis has no direction to normalise, so it counts as (0, 1). The length of any other
    // is dropped: (0, 3) gives (0, 1) as well.
    return site.own->GetWorldVector(ToBox2d(axis == Vec2(0) ? Vec2(0, 1) : glm::normalize(axis)));
}

}  // namespace

void MotorJoint::Describe(Schema& schema) {
    Joint::Describe(schema);
    DESCRIBE_FIELDS(limits_, motorSpeed_, motorForce_);
    // Equal limits pass, but HasLimits then says no: 5 and 5 leave the joint free rather than
    // fixed at 5.
    if (limits_.x > limits_.y) schema.Error("the lower limit comes first");
}

void MotorJoint::SetMotorSpeed(float speed) {
    motorSpeed_ = speed;
    // Without a live joint this changes nothing in Box2D; the field is kept, and Tune applies it
    // once the joint is made.
    Retune();
}

b2Joint* RevoluteJoint::Make(const JointSite& site) const {
    b2RevoluteJointDef def;
    def.Initialize(site.connected, site.own, site.anchor);
    def.enableLimit = HasLimits();
    // Box2D wants radians: limits of -45 and 90 become about -0.785 and 1.571.
    def.lowerAngle = limits_.x * kDegToRad;
    def.upperAngle = limits_.y * kDegToRad;
    // Depends on the force alone, so a motor with a speed of 0 is still on and works as a brake.
    def.enableMotor = motorForce_ > 0;
    def.maxMotorTorque = motorForce_;
    return Create(site, def);
}

void RevoluteJoint::Tune(b2Joint& joint) const {
    static_cast<b2RevoluteJoint&>(joint).SetMotorSpeed(motorSpeed_ * kDegToRad);
}

void AxisJoint::Describe(Schema& schema) {
    MotorJoint::Describe(schema);
    DESCRIBE_FIELDS(axis_);
}

b2Joint* PrismaticJoint::Make(const JointSite& site) const {
    b2PrismaticJointDef def;
    def.Initialize(site.connected, site.own, site.anchor, WorldAxis(site, axis_));
    def.enableLimit = HasLimits();
    if (HasLimits()) {
        def.lowerTranslation = limits_.x;
        def.upperTranslation = limits_.y;
    }
    def.enableMotor = motorForce_ > 0;
    def.maxMotorForce = motorForce_;
    return Create(site, def);
}

void PrismaticJoint::Tune(b2Joint& joint) const {
    // Passed on unconverted, unlike a hinge's or a wheel's: this speed is a length per second, not
    // an angle.
    static_cast<b2PrismaticJoint&>(joint).SetMotorSpeed(motorSpeed_);
}

void WheelJoint::Describe(Schema& schema) {
    AxisJoint::Describe(schema);
    DESCRIBE_FIELDS(frequency_, damping_);
}

b2Joint* WheelJoint::Make(const JointSite& site) const {
    b2WheelJointDef def;
    def.Initialize(site.connected, site.own, site.anchor, WorldAxis(site, axis_));
    // Turns the frequency and damping ratio into a spring for the bodies' present masses. A wheel
    // of mass 2 on a static body at 4 Hz and 0.7 gets a stiffness of about 1263 and a damping of
    // about 70. A later change of mass doesn't alter them.
    b2LinearStiffness(def.stiffness, def.damping, frequency_, damping_, site.connected, site.own);
    def.enableLimit = HasLimits();
    def.lowerTranslation = limits_.x;
    def.upperTranslation = limits_.y;
    def.enableMotor = motorForce_ > 0;
    def.maxMotorTorque = motorForce_;
    return Create(site, def);
}

void WheelJoint::Tune(b2Joint& joint) const {
    static_cast<b2WheelJoint&>(joint).SetMotorSpeed(motorSpeed_ * kDegToRad);
}

void WeldJoint::Describe(Schema& schema) {
    Joint::Describe(schema);
    DESCRIBE_FIELDS(frequency_, damping_);
}

b2Joint* WeldJoint::Make(const JointSite& site) const {
    b2WeldJointDef def;
    def.Initialize(site.connected, site.own, site.anchor);
    // Only the angle gets a spring, worked out from the rotational inertias. At a frequency of 0
    // both values come out 0, which Box2D takes as a rigid weld.
    b2AngularStiffness(def.stiffness, def.damping, frequency_, damping_, site.connected, site.own);
    return Create(site, def);
}
