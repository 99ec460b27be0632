#pragma once

#include "engine/physics/joint.h"

/// A joint with one free motion that can be limited and driven. Hinges count in degrees and sliders in world units.
class MotorJoint : public Joint {
public:
    void Describe(Schema& schema) override;

    float LowerLimit() const { return limits_.x; }
    float UpperLimit() const { return limits_.y; }
    /// Per second, of the own body against the connected one.
    float MotorSpeed() const { return motorSpeed_; }
    void SetMotorSpeed(float speed);

protected:
    bool HasLimits() const { return limits_.x < limits_.y; }

    Vec2 limits_;
    float motorSpeed_ = 0;
    float motorForce_ = 0;  // the most force or torque that the motor has; 0 means no motor
};

/// A hinge at the anchor.
class RevoluteJoint : public MotorJoint {
protected:
    b2Joint* Make(const JointSite& site) const override;
    void Tune(b2Joint& joint) const override;
};

/// A motor joint that works along an axis, given in the own body's frame.
class AxisJoint : public MotorJoint {
public:
    void Describe(Schema& schema) override;

protected:
    Vec2 axis_{0, 1};
};

/// A slider along an axis.
class PrismaticJoint : public AxisJoint {
protected:
    b2Joint* Make(const JointSite& site) const override;
    void Tune(b2Joint& joint) const override;
};

/// An axle on a spring along an axis; the own body is the wheel. The motor turns it, the limits bound the spring.
class WheelJoint : public AxisJoint {
public:
    void Describe(Schema& schema) override;

protected:
    b2Joint* Make(const JointSite& site) const override;
    void Tune(b2Joint& joint) const override;

private:
    float frequency_ = 4;  // Hz
    float damping_ = 0.7f;
};

/// Glues two bodies together, rigidly unless it is given a frequency.
class WeldJoint : public Joint {
public:
    void Describe(Schema& schema) override;

protected:
    b2Joint* Make(const JointSite& site) const override;

private:
    float frequency_ = 0;  // Hz
    float damping_ = 0.7f;
};
