#pragma once

#include "engine/scene/component.h"

class Body;
class WheelContent;
struct GachaData;

/// The gacha's disc of eight prizes. The prize is drawn and paid for as a spin starts; the disc then turns evenly for
/// a second, and brakes just hard enough to stop on it. Slice k is under the pointer from 45k to 45(k + 1) degrees.
class LuckyWheelComponent : public Component {
public:
    /// Brains.
    static constexpr int kSpinPrice = 10;

    void Describe(Schema& schema) override;
    void OnFrame() override;
    void OnPhysicsStep() override;

    /// Deals the slices the first time.
    void Init();
    /// Deals the slices and turns the idle disc to a random angle.
    void SetGachaContents();
    void StartGachaSpin();
    /// The prize of the last spin.
    const GachaData& DrawnPrize() const;

    Ref<Body> Table;
    /// The parent of the slices, in their order.
    Ref<Object> contents;
    /// The drawn slice.
    int indexNum = 0;
    bool spin = false;

private:
    void CheckGacha();
    void GetGacha() const;
    void StopWheel();
    /// The disc has stopped: the gacha screen hands out the prize.
    void SpinEnd();
    void Turn(float angle, float speed);

    std::vector<Ref<WheelContent>> wheelContents;
    /// The slices have been dealt once.
    bool start = false;
    /// It is braking.
    bool stop = false;
    /// Seconds: left at full speed, since the spin began, since the braking began, and of all the braking.
    float spinTime = 4, elapsedTime = 0, stopElapsedTime = 0, duration = 0;
    /// Radians, anticlockwise: as the wheel writes it, as the body reads back, and when the braking began.
    float wheelRot = 0, currentRot = 0, stopRotation = 0;
    /// Radians per second as the braking begins, and the deceleration in radians per second squared.
    float firstSpeed = 0, stopSpeed = 0;
};
