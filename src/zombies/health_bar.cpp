/*
 * Watches the health of a zombie or a block and shows two-layer bars for a while after it changes.
 * OnStart finds the target if none is set and takes its health at that moment as full. Each frame
 * OnFrame passes the current health to Show, which moves the front layer and starts a countdown,
 * and after a short hold CatchUp eases the back layer down. A Gauge only refers to the component's
 * fields, so it can be built anew for each call and still keep its state.
 */
#include "zombies/health_bar.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/render/clipped_sprite.h"
#include "engine/scene/schema.h"
#include "waves/block_object_component.h"
#include "zombies/zombie_controller.h"

REGISTER_COMPONENT(HealthBar);

namespace {

constexpr float kShowSeconds = 2;
constexpr float kHoldSeconds = 0.5f;
constexpr float kCatchUpSeconds = 1;

}  // namespace

void HealthBar::Describe(Schema& schema) {
    DESCRIBE_FIELDS(zombieController, blockObjectComponent, healthBarObject, eliteSprite, modifyTrans);
    DESCRIBE_FIELDS(bodyFrame, headFrame, bodyHealthBackSprite, bodyHealthFrontSprite, headHealthBackSprite,
                    headHealthFrontSprite);
}

// Filled by position, so the order here must match the order of Gauge's members; the same goes for
// Head.
HealthBar::Gauge HealthBar::Body() {
    return {bodyFrame,         bodyHealthBackSprite, bodyHealthFrontSprite, bodyMaxHealth,
            bodyCurrentHealth, bodyDamage,           bodyDelayTime};
}

HealthBar::Gauge HealthBar::Head() {
    return {headFrame,         headHealthBackSprite, headHealthFrontSprite, headMaxHealth,
            headCurrentHealth, headDamage,           headDelayTime};
}

void HealthBar::OnStart() {
    if (!zombieController && !blockObjectComponent) {
        zombieController = GetComponentInParent<ZombieController>();
        if (!zombieController) blockObjectComponent = GetComponentInParent<BlockObjectComponent>();
    }
    if (zombieController) {
        // The target's health must be set by now. If it later rises above this, the bar just stays
        // full.
        Head().Reset(zombieController->ZombieHeadHealth());
        Body().Reset(zombieController->ZombieHealth());
    } else if (blockObjectComponent) {
        Head().Reset(blockObjectComponent->Health);
        // Zero health hides the body's frame, which a block has no use for.
        Body().Reset(0);
    } else {
        Log::Info("대상이 없음");
    }
    if (eliteSprite) {
        eliteSprite->SetEnabled(zombieController && zombieController->CurrentMonsterData.Type == MonsterType::ELITE);
    }
    healthBarObject->SetActive(false);
    // The offset from modifyTrans is added to this resting place each frame, so it does not pile
    // up.
    basePosition = GetObject()->LocalPosition();
}

void HealthBar::OnFrame() {
    if (modifyTrans) GetObject()->SetLocalPosition(basePosition + Vec3(0, modifyTrans->LocalPosition().y, 0));
    if (!zombieController && !blockObjectComponent) return;

    // A zombie thrown by a blast tumbles, and would swing a bar high above it about with it through the air.
    if (zombieController && zombieController->explosion) {
        // Show is skipped here, so health lost in flight still counts as a change once the flight
        // is over.
        delayTime = 0;
        return healthBarObject->SetActive(false);
    }
    // Both results are taken before they are joined: a single || would skip the head's Show
    // whenever the body had changed.
    const bool bodyChanged = zombieController && Body().Show(zombieController->ZombieHealth());
    const bool headChanged =
        Head().Show(zombieController ? zombieController->ZombieHeadHealth() : blockObjectComponent->Health);
    if (bodyChanged || headChanged) delayTime = kShowSeconds;
    healthBarObject->SetActive(delayTime > 0);
    if (delayTime <= 0) return;

    delayTime -= Clock::Delta();
    // Of the 2 seconds, the first 0.5 hold the back layer still, the next 1 lets it catch up, and
    // the last 0.5 shows it at rest.
    if (delayTime >= kShowSeconds - kHoldSeconds) return;
    Body().CatchUp();
    Head().CatchUp();
    if (eliteSprite && bodyDelayTime <= 0 && bodyCurrentHealth <= 0) eliteSprite->SetEnabled(false);
    // An empty bar over what was just destroyed says nothing more once it has drained.
    const bool gone = zombieController ? bodyCurrentHealth <= 0 : headCurrentHealth <= 0;
    if (gone && bodyDelayTime <= 0 && headDelayTime <= 0) {
        delayTime = 0;
        healthBarObject->SetActive(false);
    }
}

void HealthBar::Gauge::Reset(float health) const {
    maxHealth = currentHealth = health;
    if (frame) frame->SetActive(health > 0);
    if (back) back->SetClipTopRight({Fraction(health), 1});
    if (front) front->SetClipTopRight({Fraction(health), 1});
}

bool HealthBar::Gauge::Show(float health) const {
    if (health == currentHealth) return false;
    // Negative when health rises: from 50 to 80 it is -30, and the back layer climbs to the front
    // one.
    damage = currentHealth - health;
    currentHealth = health;
    delayTime = kCatchUpSeconds;
    if (front) front->SetClipTopRight({Fraction(health), 1});
    return true;
}

void HealthBar::Gauge::CatchUp() const {
    if (delayTime <= 0) return;
    delayTime -= Clock::Delta();
    // The lag halves every tenth of a second: after a drop from 100 to 60, the back layer stands
    // at 80 after 0.1 seconds, and about 1/1024 of the loss is left at the end.
    const float lag = std::exp2(-10 * (kCatchUpSeconds - delayTime));
    if (back) back->SetClipTopRight({Fraction(currentHealth + damage * lag), 1});
}

float HealthBar::Gauge::Fraction(float health) const {
    // A bar with no full health reads as empty instead of dividing by zero.
    return maxHealth > 0 ? Clamp01(health / maxHealth) : 0;
}
