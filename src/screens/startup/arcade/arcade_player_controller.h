#pragma once

#include <optional>

#include "engine/physics/contact.h"
#include "engine/physics/physics.h"
#include "stagerun/bat_player_controller.h"

class ArcadeFootBodyComponent;
class ArcadePlayerBodyComponent;

/// The batter of an arcade stage: the arrow keys run, space jumps, and the camera follows. Nothing hurts him.
class ArcadePlayerController : public BatPlayerController {
public:
    void Describe(Schema& schema) override;
    void OnStart() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnAfterFrame() override;

    void OnAttackEvent(ZombieController* zc) override {}
    void OnBaseballHitEvent(float damage) override {}
    void OnFinalAttackEvent() override {}
    void SetWaveMode() override {}
    void OnSmileTrigger() override {}
    void OnAirborneIdleTrigger() override {}
    void OnAirborneTrigger() override {}
    void OnAirborneEvent() override {}
    void ResultTrigger(bool success) override;

    bool IsOnGround() const { return jumpActive; }

    Ref<ArcadePlayerBodyComponent> ArcadePlayerBody;
    /// Where the feet are drawn to, and how strongly. Each target is put once, on the first ground found under its
    /// foot.
    Ref<Object> FootLeftTrans;
    Ref<Object> FootRightTrans;
    float WeightFootLeft = 0;
    float WeightFootRight = 0;

private:
    /// The keys held, as flags.
    enum ArcadeControlState : unsigned { CS_NONE = 0, CS_RIGHT = 1, CS_LEFT = 2, CS_JUMP = 4 };

    bool Holds(ArcadeControlState key) const { return (enControlState & key) != 0; }
    void SetControl(ArcadeControlState key, bool held);
    void Face(bool right);
    void SetThrottle(float value);
    void EndJumpPush();
    void LeaveGround();
    void Land();
    /// The first ground within reach below that foot's body.
    static std::optional<RayHit> GroundUnder(const ArcadeFootBodyComponent& foot);
    void FindFootholds();
    void PlaceFeet();
    bool OnCollisionEvent(Fixture own, Fixture other, const Contact& contact);

    /// The arrows held, and CS_JUMP while the jump is still pushing upwards.
    unsigned enControlState = CS_NONE;
    /// From -1 (full speed left) to 1.
    float throttle = 0;
    /// Seconds from standing to full speed, and from full speed back to standing with no key held.
    float throttleTime = 0.5f;
    float throttleReleaseTime = 1;
    float jumpThrottle = 0;
    /// Seconds that the jump's push takes to come to full strength, and that its window lasts.
    float jumpThrottleTime = 0.1f;
    /// On the ground, so a jump may start.
    bool jumpActive = true;
    /// The jump's window is running.
    bool jumpPress = false;
    /// Space has been held since the last jump began.
    bool jumpRelease = false;
    float jumpPressReleaseDelaySec = jumpThrottleTime;
    bool rightDirection = true;
    /// He hit a wall, and cannot run until he lands.
    bool moveDirectionFreezing = false;
    /// Seconds without a contact before he counts as falling.
    float dropPlayerDelaySec = 0;
    /// The velocity being set, and the last speed across that was set, in units a second.
    Vec2 impluse{0, 0};
    float currentDirectionImpluse = 0;
    /// The left and the right foot's targets have been put.
    bool testin = false, testin1 = false;
    /// The ground's normal under the left foot.
    Vec2 hitNormal{0, 1};
};
