/*
 * Spins a prize disc whose result is fixed before it moves. StartGachaSpin draws a slice, takes
 * the price and saves; OnPhysicsStep then turns the disc, while OnFrame times the even part and
 * calls StopWheel to plan the braking. Once that has run its course, SpinEnd opens the claim for
 * the drawn slice. Init has to come before the first spin, as the later steps look slices up in
 * wheelContents.
 */
#include "screens/lobby/lucky_wheel_component.h"

#include "data/state/client_data_settings.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/physics/body.h"
#include "engine/scene/schema.h"
#include "screens/lobby/ui_gacha.h"
#include "screens/lobby/ui_main_scene.h"
#include "screens/lobby/wheel_content.h"

REGISTER_COMPONENT(LuckyWheelComponent);

namespace {

using enum GachaData::GACHATYPE;

constexpr float kTurn = 2 * kPi;
constexpr float kFullSpeed = -3 * kTurn;  // radians per second
constexpr float kFullSpeedSeconds = 1;
constexpr int kBrakingTurns = 6;
constexpr float kSliceDegrees = 45;
/// The disc stops this far at least from a slice's edges.
constexpr float kMarginDegrees = 10;

struct Slice {
    GachaData::GACHATYPE type;
    int reward;
    const char* image;
    bool canWin;
};

constexpr Slice kSlices[] = {
    {COIN, 3000, "coin", true},    {COSTUME, 1, "spin_item03", false}, {COIN, 2000, "coin", true},
    {BOX, 0, "tbox_normal", true}, {BOX, 1, "tbox_epic", true},        {JEWEL, 10, "jewel", false},
    {COIN, 1000, "coin", true},    {ENERGY, 5, "energy", false},
};
constexpr int kSliceCount = std::size(kSlices);

}  // namespace

void LuckyWheelComponent::Describe(Schema& schema) {
    DESCRIBE_FIELDS(Table, contents);
}

void LuckyWheelComponent::OnFrame() {
    // After the world's step.
    currentRot = Table->Angle();
    if (spin) elapsedTime += Clock::Delta();
    // StopWheel starts from currentRot, so the angle has to be read earlier in this method.
    if (spin && !stop && (spinTime -= Clock::Delta()) <= 0) StopWheel();
}

void LuckyWheelComponent::OnPhysicsStep() {
    if (!spin) return;
    if (!stop) return Turn(wheelRot + kFullSpeed * Clock::Delta(), kFullSpeed);
    stopElapsedTime += Clock::Delta();
    spin = stopElapsedTime < duration;
    // Capping the time puts the last step exactly on the planned angle, and the prize opens after
    // that. Working from the braking's start also keeps step errors from adding up.
    const float t = std::min(stopElapsedTime, duration);
    Turn(stopRotation + firstSpeed * t + stopSpeed * t * t / 2, spin ? firstSpeed + stopSpeed * t : 0);
    if (!spin) SpinEnd();
}

void LuckyWheelComponent::SpinEnd() {
    GetComponentInParent<UIGacha>()->OpenClaimObject(wheelContents.at(indexNum)->gacha);
}

void LuckyWheelComponent::Init() {
    if (std::exchange(start, true)) return;
    SetGachaContents();
}

void LuckyWheelComponent::SetGachaContents() {
    wheelContents = contents->GetComponentsInChildren<WheelContent>();
    Turn(Random::Range(0, 360) * kDegToRad, 0);
    for (int k = 0; k < kSliceCount; ++k) {
        const Slice& slice = kSlices[k];
        wheelContents.at(k)->index = k;
        wheelContents.at(k)->Set({fmt::format("tuto_gacha_{}", k + 1), fmt::format("tuto_{}", k + 1), slice.type,
                                  slice.reward, slice.type == BOX ? 0 : 1, slice.image});
    }
}

void LuckyWheelComponent::StartGachaSpin() {
    wheelRot = 0;
    elapsedTime = stopElapsedTime = 0;
    stop = false;
    spin = true;
    spinTime = kFullSpeedSeconds;
    CheckGacha();
    GetGacha();
}

const GachaData& LuckyWheelComponent::DrawnPrize() const {
    return wheelContents.at(indexNum)->gacha;
}

void LuckyWheelComponent::CheckGacha() {
    do {
        // Draws again until a slice may win. Five of the eight may, so each of those has one
        // chance in five.
        indexNum = Random::Range(0, kSliceCount);
    } while (!kSlices[indexNum].canWin);
}

void LuckyWheelComponent::GetGacha() const {
    ClientDataSettings::SetTotalBrain(ClientDataSettings::TotalBrain() - kSpinPrice);
    UIMainScene::Get()->UpdateBrain();
    // Coins are credited and saved before the disc moves; a box adds nothing here.
    if (kSlices[indexNum].type == COIN) ClientDataSettings::instance->AddGold(kSlices[indexNum].reward);
    ClientDataSettings::SerializeJsonDataCommit();
}

void LuckyWheelComponent::StopWheel() {
    firstSpeed = Table->AngularVelocity();
    stopRotation = currentRot;
    const int slice = wheelContents.at(indexNum)->index;
    // Slice 3 spans 135 to 180 degrees, so the disc stops between 145 and 170.
    const float landing = kSliceDegrees * slice + Random::Range(kMarginDegrees, kSliceDegrees - kMarginDegrees);
    // Negative, like the speed, and between four and six turns long. For five turns at three turns
    // a second, braking lasts 2 * 5 / 3, about 3.3 seconds. The speed must not be zero here.
    const float travel = landing * kDegToRad - std::fmod(stopRotation, kTurn) - kBrakingTurns * kTurn;
    stopSpeed = firstSpeed * firstSpeed / (-2 * travel);
    duration = -firstSpeed / stopSpeed;
    stop = true;
}

void LuckyWheelComponent::Turn(float angle, float speed) {
    wheelRot = angle;
    Table->SetAngle(angle);
    Table->SetAngularVelocity(speed);
    Table->GetObject()->SetLocalAngle(angle * kRadToDeg);
}
