/*
 * Each physics step turns the limb toward the way gravity and the drag of its own motion pull it,
 * within the reach of its joint. OnEnable stores the starting place, so the first step after
 * switching on does not see a false leap.
 */
#include "zombies/special/limp_limb.h"

#include "engine/core/clock.h"
#include "engine/physics/physics.h"
#include "engine/scene/schema.h"

REGISTER_COMPONENT(LimpLimb);

namespace {

/// Both per second: how much the air pulls against gravity, and how fast the limb follows.
constexpr float kDrag = 5;
constexpr float kFollowRate = 12;

}  // namespace

void LimpLimb::Describe(Schema& schema) {
    DESCRIBE_FIELDS(pointing_, limit_);
}

void LimpLimb::OnPhysicsStep() {
    if (!Physics::IsStepping() || Clock::Delta() <= 0) return;
    const Vec2 velocity = (Vec2(Position()) - std::exchange(lastPlace_, Position())) / Clock::Delta();
    const Vec2 pull = Physics::Gravity() - kDrag * velocity;
    const float wanted = std::atan2(pull.y, pull.x) * kRadToDeg - pointing_ - GetObject()->Parent()->Angle();
    // The remainder brings the angle between -180 and 180 before the clamp: 270 becomes -90 and
    // fits a limit of 100, where clamping 270 itself would turn the limb the wrong way.
    const float allowed = std::clamp(std::remainder(wanted, 360.0f), -limit_, limit_);
    GetObject()->SetLocalAngle(Lerp(GetObject()->LocalAngle(), allowed, kFollowRate * Clock::Delta()));
}
