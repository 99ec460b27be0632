/*
 * Makes a body that cannot rotate look soft. Contacts only add speed to two springs, `squash_` and
 * `tilt_`; `OnAnimate` advances both and writes them to the look's scale and angle, so the physics
 * shape is never deformed. `OnCreate` must find the body and the look first, since the other
 * methods use them unchecked.
 */
#include "engine/particles/squashy_body.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/scene/schema.h"

REGISTER_COMPONENT(SquashyBody);

namespace {

constexpr float kMostSquash = 0.5f;
constexpr float kMostTilt = 0.6f;       // radians
constexpr float kMostTiltSpeed = 12;    // radians a second
constexpr float kTiltPerSlide = 0.25f;  // radians a second, for each unit a second along the surface

}  // namespace

void SquashyBody::Spring::Advance(float seconds, float hertz, float damping, float limit) {
    const float rate = 2 * kPi * hertz;
    // The speed is updated first and the value then uses the new speed; the other way round, a
    // lightly damped swing would gain energy.
    speed -= (rate * rate * value + 2 * damping * rate * speed) * seconds;
    value = std::clamp(value + speed * seconds, -limit, limit);
}

void SquashyBody::Describe(Schema& schema) {
    DESCRIBE_FIELDS(look_, frequency_, damping_, softness_);
}

void SquashyBody::OnCreate() {
    body_ = GetComponent<Body>();
    if (!body_ || !look_) {
        Log::Error("{}: a squashy body needs a Body and a look", GetObject()->Path());
        return SetEnabled(false);
    }
    restScale_ = look_->LocalScale();
    body_->SetFixedRotation(true);
    body_->AddContactHandler({this, &SquashyBody::OnContact});
}

void SquashyBody::OnAnimate() {
    squash_.Advance(Clock::Delta(), frequency_, damping_, kMostSquash);
    tilt_.Advance(Clock::Delta(), frequency_ / 2, damping_, kMostTilt);
    // Width times height stays 1: a squash of 0.25 gives 1.25 wide and 0.8 tall. `kMostSquash`
    // keeps this at 0.5 or more, so the division below never meets zero.
    const float widening = 1 + squash_.value;
    look_->SetLocalScale(restScale_ * Vec3(widening, 1 / widening, 1));
    look_->SetLocalAngle(tilt_.value * kRadToDeg);
}

void SquashyBody::Place(Vec3 position, bool stop) {
    SetPosition(position);
    body_->SetPose(position, 0);
    body_->SetAwake(true);
    if (!stop) return;
    body_->ResetMotion();
    squash_ = tilt_ = {};
}

void SquashyBody::AddForce(Vec2 force) {
    body_->ApplyImpulse(force * Clock::kTickSeconds);
}

void SquashyBody::AddTorque(float torque) {
    tilt_.speed = std::clamp(tilt_.speed + torque * Clock::kTickSeconds, -kMostTiltSpeed, kMostTiltSpeed);
}

void SquashyBody::SetSimulated(bool simulated) {
    body_->SetEnabled(simulated);
}

bool SquashyBody::OnContact(Fixture own, Fixture other, const Contact& contact) {
    if (contact.pointCount == 0) return true;
    // Hitting a floor at 4 units a second adds 0.45 * 4 * 1 = 1.8 to the squash speed; a wall
    // gives -1.8, and a 45 degree slope nothing.
    const Vec2 normal = contact.normal, velocity = body_->Velocity();
    // The floor flattens it, a wall makes it tall.
    squash_.speed += softness_ * std::abs(glm::dot(velocity, normal)) * (std::abs(normal.y) - std::abs(normal.x));
    tilt_.speed += kTiltPerSlide * (normal.x * velocity.y - normal.y * velocity.x);
    Touched();
    return true;
}
