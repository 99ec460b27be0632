/*
 * Moves a health bar through swell, drain, hold and shrink with two flags, one timer and a scale
 * tween. SetHealthBar ties it to a zombie and picks head or body; Hit then drops the front layer
 * and starts the swelling. ScaleEnd runs at the end of both scalings and flips `test`, which lets
 * OnFrame drain the back layer down to the front one, wait out the hold and start the shrinking.
 */
#include "screens/ingame/ui_health_bar.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/scene/schema.h"
#include "engine/ui/sprite.h"
#include "engine/ui/widget_tween.h"
#include "zombies/zombie_controller.h"

REGISTER_COMPONENT(UIHealthBar);

namespace {

constexpr float kHitScale = 1.5f;
constexpr float kScaleSeconds = 0.15f;
constexpr float kHoldSeconds = 1;
constexpr float kDrainPerSecond = 0.5f;
constexpr float kHeadBarRise = 24;  // UI units

}  // namespace

void UIHealthBar::Describe(Schema& schema) {
    DESCRIBE_FIELDS(ParentController, targetObject, targetHead);
    schema.Field("HeadHealthBar", head_.object);
    schema.Field("HeadHealthSprite", head_.frame);
    schema.Field("HeadHealthBackSprite", head_.back);
    schema.Field("HeadHealthFrontSprite", head_.front);
    schema.Field("BodyHealthBar", body_.object);
    schema.Field("HealthSprite", body_.frame);
    schema.Field("HealthBackSprite", body_.back);
    schema.Field("HealthFrontSprite", body_.front);
    DESCRIBE_METHOD(ScaleEnd);
    DESCRIBE_METHOD(ttt);
}

void UIHealthBar::OnFrame() {
    if (ParentController.Expired() || (ParentController && ParentController->Destroy())) return GetObject()->Destroy();
    if (!ParentController) return;

    const Bar& bar = Current();
    if (test) {
        const float drained = bar.back->FillAmount() - kDrainPerSecond * Clock::Delta();
        // From a full back layer over a front at 0.6, the drain takes 0.8 seconds; the clamp stops
        // it there.
        bar.back->SetFillAmount(std::max(drained, bar.front->FillAmount()));
        if (drained < bar.front->FillAmount()) test2 = true;
    }
    // While `test` stays set, the drain raises `test2` again in the frames after the hold, so the
    // timer must also be above zero or the shrinking would start anew.
    if (test2 && fHealthDelaySec > 0) {
        fHealthDelaySec -= Clock::Delta();
        if (fHealthDelaySec > Clock::kSlackSeconds) return;
        test2 = false;
        fHealthDelaySec = 0;
        ScaleTo(1);
    }
}

void UIHealthBar::SetHealthBar(ZombieController* zc, Object* go, bool target) {
    // The head's bar stands above the body's.
    const float rise = kHeadBarRise * (target - raised_);
    // The difference of the two flags is 1, 0 or -1, so the bar moves by 24, 0 or -24 and repeated
    // calls do not add up.
    GetObject()->SetLocalPosition(GetObject()->LocalPosition() + Vec3(0, rise, 0));
    raised_ = target;

    ParentController = zc;
    targetObject = go;
    targetHead = target;
    MaxHeadHealth = zc->ZombieHeadHealth();
    MaxBodyHealth = zc->ZombieHealth();
    head_.Show(false);
    body_.Show(false);
}

// The damage is not read: the fill comes from the zombie's health, which must already be lowered
// when this is called.
void UIHealthBar::Hit(float) {
    if (!ParentController) return;
    const Bar& bar = Current();
    const float health = targetHead ? ParentController->ZombieHeadHealth() : ParentController->ZombieHealth();
    const float maxHealth = targetHead ? MaxHeadHealth : MaxBodyHealth;
    // A hit during the last one's drain or hold starts over, or its swelling would end by hiding the bar.
    test = test2 = false;
    ScaleTo(kHitScale);
    bar.Show(true);
    bar.front->SetFillAmount(maxHealth > 0 ? health / maxHealth : 0);
}

void UIHealthBar::ScaleEnd() {
    test = !test;
    if (test) {
        fHealthDelaySec = kHoldSeconds;
    } else {
        body_.Show(false);
    }
}

void UIHealthBar::ttt() {
    Log::Info("in");
}

void UIHealthBar::ScaleTo(float scale) {
    TweenScale::Begin(Current().object, kScaleSeconds, Vec3(scale)).OnFinished({this, &UIHealthBar::ScaleEnd});
}

void UIHealthBar::Bar::Show(bool shown) const {
    for (const Ref<Sprite>& sprite : {frame, back, front}) {
        if (sprite) sprite->SetEnabled(shown);
    }
}
