/*
 * Fires balls at a steady interval while its health runs down like a timer. SetActivate(true)
 * refills it; OnFrame first waits out the setting up, then drains the health, updates the bar and
 * pitches when due, until the health is gone and it parks itself. With a maxHealth of 100 it works
 * for about ten seconds.
 */
#include "waves/skills/pitching_machine.h"

#include <cmath>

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
/// After a drop the bar stays up this long; its back starts to ease down once this much is left, and takes this long.
constexpr float kBarSeconds = 2, kEaseStartSeconds = 1.5f, kEaseSeconds = 1;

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
    // The bar's health starts equal to the real one, so the bar stays hidden until the first
    // drain.
    health = currentHealth = maxHealth;
    spawn = false;
}

void PitchingMachine::OnFrame() {
    if (!activate || MainRoot::IsPaused()) return;
    if (buildDelay > 0) {
        buildDelay -= Clock::Delta();
        // The landing is due 0.12 s in (0.62 - 0.5), and `spawn` keeps it to once. The test
        // follows the subtraction, so even a frame that uses up the whole delay shows it.
        if (spawn || buildDelay > kLandingSeconds) return;
        spawn = true;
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
    // Tested after the pitch, so a ball due in the last frame is still fired. The effect is placed
    // from the current position and so comes before parking.
    if (health > 0) return;
    SpawnEffect("pm_end", {0, 3, 0});
    PlaySound("pm_destroy");
    SetActivate(false);
}

void PitchingMachine::UpdateHealthBar() {
    if (health != currentHealth) {
        hitDamage = currentHealth - health;
        currentHealth = health;
        healthBarObject->SetActive(true);
        healthFrontSprite->SetClipTopRight({Clamp01(health / maxHealth), 1});
        healthBackSprite->SetClipTopRight({Clamp01((health + hitDamage) / maxHealth), 1});
        delayTime = kBarSeconds;
        hitDelayTime = kEaseSeconds;
    }
    if (delayTime > 0) {
        delayTime -= Clock::Delta();
        if (delayTime < kEaseStartSeconds && hitDelayTime > 0) {
            hitDelayTime -= Clock::Delta();
            // Runs from 0 to nearly 1 and is 1 - 2^-5, about 0.97, halfway. With 60 health after a
            // drop of 20, the back starts at 80 and is then at about 60.6.
            const float eased = 1 - std::exp2(-10 * (1 - hitDelayTime));
            healthBackSprite->SetClipTopRight(
                {Clamp01((currentHealth + hitDamage - hitDamage * eased) / maxHealth), 1});
        }
    }
    if (delayTime <= 0) healthBarObject->SetActive(false);
}
