#include "waves/skills/pitching_machine.h"

#include "engine/animation/animator.h"
#include "engine/core/clock.h"
#include "engine/render/clipped_sprite.h"
#include "engine/scene/schema.h"
#include "stagerun/game_play_system.h"
#include "stagerun/skill_manager.h"

REGISTER_COMPONENT(PitchingMachine);

namespace {

/// Its setting up takes this long, and it lands with this much left.
constexpr float kBuildSeconds = 0.62f, kLandingSeconds = 0.5f;
constexpr float kDrainPerSecond = 10;

}  // namespace

void PitchingMachine::Describe(Schema& schema) {
    DESCRIBE_FIELDS(pitchingAnimator, pitchingDelay, maxHealth, pitchingRoot, healthBarObject, healthFrontSprite,
                    healthBackSprite);
}

void PitchingMachine::SetActivate(bool bActive) {
    activate = bActive;
    healthBarObject->SetActive(false);
    if (!bActive) return SetPosition(kParkingPlace);
    pitchingAnimator->SetTrigger("ActiveStartTrigger");
    pitchingDelayTime = 0;
    buildDelay = kBuildSeconds;
    health = currentHealth = maxHealth;
}

void PitchingMachine::OnFrame() {
    if (!activate || MainRoot::IsPaused()) return;
    if (buildDelay > 0) {
        if (std::exchange(buildDelay, buildDelay - Clock::Delta()) <= kLandingSeconds || buildDelay > kLandingSeconds)
            return;
        SpawnEffect("pm_landing", {0, 2, 0});
        return PlaySound("pm_place");
    }
    health -= kDrainPerSecond * Clock::Delta();
    UpdateHealthBar();
    if ((pitchingDelayTime += Clock::Delta()) > pitchingDelay) {
        pitchingDelayTime = 0;
        pitchingAnimator->SetTrigger("PitchingTrigger");
        PlaySound("pm_pitching");
        GamePlaySystem::instance->OnCreatePitchingBaseball(SkillSlot::kMachineBall, pitchingRoot->Position());
    }
    if (health > 0) return;
    SpawnEffect("pm_end", {0, 3, 0});
    PlaySound("pm_destroy");
    SetActivate(false);
}

void PitchingMachine::UpdateHealthBar() {
    // The drain never lets up, so the bar is always on show and its back always one frame behind.
    if (health == currentHealth) return;
    hitDamage = currentHealth - health;
    currentHealth = health;
    healthBarObject->SetActive(true);
    healthFrontSprite->SetClipTopRight({Clamp01(health / maxHealth), 1});
    healthBackSprite->SetClipTopRight({Clamp01((health + hitDamage) / maxHealth), 1});
}
