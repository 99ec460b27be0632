/*
 * Holds a citizen zombie down for a while after its activation. Set-up puts it in the lying pose;
 * each active frame then runs the inherited routine and adds to a timer, which shows the growl
 * after 2.5 seconds, and after 6 fades it and triggers the rise. `standUp` then ends the timing
 * for good.
 */
#include "zombies/walking/citizen_event_zombie_component.h"

#include "engine/animation/animator.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/schema.h"

REGISTER_COMPONENT(CitizenEventZombieComponent);

namespace {

constexpr float kGrowlSeconds = 2.5f;
constexpr float kStandUpSeconds = 6;
constexpr float kGrowlFadeSeconds = 0.3f;
constexpr size_t kGrowlSprites = 4;

}  // namespace

void CitizenEventZombieComponent::Describe(Schema& schema) {
    CitizenZombieComponent::Describe(schema);
    DESCRIBE_FIELDS(Growl);
}

void CitizenEventZombieComponent::OnSetUp() {
    CitizenZombieComponent::OnSetUp();
    SetTrigger("LieTrigger");
    // It is seen before it is released, while its animator still waits.
    if (zombieAnimator) {
        zombieAnimator->Play("Lie");
        zombieAnimator->WritePose();
    }
    if (Growl) Growl->SetActive(false);
}

void CitizenEventZombieComponent::OnFrame() {
    if (!activateMonster) return;
    CitizenZombieComponent::OnFrame();
    if (standUp) return;

    standUpDealySec += Clock::Delta();
    // Once the growl shows, this test fails and later frames reach the second one. Even a single
    // frame that jumps past 6 seconds growls first, and the rise follows on the next.
    if (standUpDealySec >= kGrowlSeconds && Growl && !Growl->IsActiveSelf()) {
        PlaySound("tuto_zombie_growl");
        Growl->SetActive(true);
    } else if (standUpDealySec >= kStandUpSeconds) {
        FadeGrowl();
        standUpDealySec = 0;
        standUp = true;
        SetTrigger("StandUpTrigger");
    }
}

void CitizenEventZombieComponent::FadeGrowl() {
    std::vector<Ref<SpriteRenderer>> sprites;
    if (Growl) sprites = Growl->GetComponentsInChildren<SpriteRenderer>();
    // A missing growl leaves the list empty and ends here too. Sprites beyond the fourth are not
    // faded.
    if (sprites.size() < kGrowlSprites) return Log::Error("{}'s growl needs {} sprites", Name(), kGrowlSprites);
    sprites.resize(kGrowlSprites);
    for (const Ref<SpriteRenderer>& sprite : sprites) Tween::Tint(sprite, Color().WithAlpha(0), kGrowlFadeSeconds);
}
