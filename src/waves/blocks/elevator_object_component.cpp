#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/physics/joints.h"
#include "engine/scene/schema.h"
#include "waves/block_object_component.h"

/// A platform that rides up and down, waits at each end, and breaks at once when its health is gone.
class ElevatorObjectComponent : public BlockObjectComponent {
public:
    void Describe(Schema& schema) override {
        BlockObjectComponent::Describe(schema);
        DESCRIBE_FIELDS(JointComponent, JointDealyTime);
    }
    void OnStart() override {
        originalElevatorPosition = bodycom->Position().y;
        stopElevatorPosition = EndOfRide(JointComponent->MotorSpeed());
    }
    /// It loses health, but is not pushed.
    void SetGrenadeSkill(float damage, float, Vec2) override {
        if (Health <= 0) return;
        Log::Info("폭탄 대미지 : {}", damage);
        TakeDamage(damage);
    }

    void OnFrame() override {
        if (destroy) return;
        Ride();
        if (!destroyEvent) return;
        destroy = true;
        JointComponent->Remove();
        if (!Row()) return;
        PlayDestruction();
        DropBrain();
        PayOut();
    }

private:
    /// The joint's limits give a little.
    static constexpr float kArrivalSlack = 0.05f;

    float EndOfRide(float motorSpeed) const {
        return originalElevatorPosition +
               (motorSpeed > 0 ? JointComponent->UpperLimit() : JointComponent->LowerLimit());
    }

    void Ride() {
        if (std::abs(bodycom->Position().y - stopElevatorPosition) > kArrivalSlack ||
            (currentDealyTime += Clock::Delta()) < JointDealyTime)
            return;
        currentDealyTime = 0;
        const float speed = -JointComponent->MotorSpeed();
        JointComponent->SetMotorSpeed(speed);
        stopElevatorPosition = EndOfRide(speed);
    }

    Ref<PrismaticJoint> JointComponent;
    /// The wait at each end.
    float JointDealyTime = 5;
    float currentDealyTime = 0;
    float originalElevatorPosition = 0;
    /// Where the current ride ends.
    float stopElevatorPosition = 0;
};

REGISTER_COMPONENT(ElevatorObjectComponent);
