/*
 * Takes the citizen along her way, from calling for help to walking, waiting at blocks, and then
 * safety or death. SetActivate gathers the blocks that can stop her, and OnFrame picks one phase
 * per frame, with safety tested before death. Reaching the stop line leads to the success event
 * after a pause, and a blow leads through Fall and DeathEvent to the failure of the stage.
 */
#include "zombies/special/citizen_component.h"

#include "engine/core/clock.h"
#include "engine/scene/schema.h"
#include "waves/block_object_component.h"
#include "waves/game_design_component.h"
#include "waves/monster_manager.h"

REGISTER_COMPONENT(CitizenComponent);

namespace {

/// Depth counts too, so her lane decides how near to a block she stops.
constexpr float kWaitDistance = 30.3f;
constexpr float kThanksSeconds = 2;
constexpr float kDyingSeconds = 1;
constexpr float kChestHeight = 4;
constexpr Color kDeathColor{0.82f, 0.4f, 0.4f};
constexpr int kDeathFlashes = 10;

}  // namespace

void CitizenComponent::Describe(Schema& schema) {
    BasicZombieComponent::Describe(schema);
    DESCRIBE_FIELDS(WaitBlockPrefabName, balloonHelp, balloonThanks);
}

void CitizenComponent::SetActivate(bool active) {
    BasicZombieComponent::SetActivate(active);
    if (!active) {
        balloonHelp->SetActive(false);
        return balloonThanks->SetActive(false);
    }
    // She must be in her lane before she first measures the way to a block.
    OnAfterFrame();
    // She stands and calls until StartGameEvent sets her walking.
    SetWalking(false);
    waitBlockList.clear();
    const auto& designs = MonsterManager::instance->BlockList();
    if (designs.empty()) return;
    // Just the first design's blocks are searched, and of those the ones whose names are listed in
    // WaitBlockPrefabName.
    for (BlockObjectComponent* block : designs.front()->BlockList()) {
        if (block && std::ranges::count(WaitBlockPrefabName, block->Name()) > 0) waitBlockList.push_back(block);
    }
}

void CitizenComponent::SetWalking(bool walking) {
    if (!walking) SetTrigger("HelpTrigger");
    SetBool("MoveModeBool", walking);
    balloonHelp->SetActive(!walking);
}

void CitizenComponent::OnFrame() {
    if (!IsRunning()) return;
    if (saveCitizen) return UpdateSaved();
    UpdateColors();
    if (destroy) return UpdateDying();
    UpdateWaiting();
    if (Position().x > stopPosition) return;
    saveCitizen = true;
    SetTrigger("ThanksTrigger");
    balloonThanks->SetActive(true);
}

void CitizenComponent::UpdateSaved() {
    // Once destroy is set the success isn't reported again.
    if (destroy || (saveDelaySec += Clock::Delta()) < kThanksSeconds) return;
    destroy = true;
    destroyDealySec = 0;
    MonsterManager::instance->SetSuccessEvent({Position().x, Position().y + kChestHeight, 0});
}

void CitizenComponent::UpdateDying() {
    // The sound and effect belong to the first dying frame; later frames just count down.
    if (!std::exchange(die, true)) {
        PlaySound("zombie_ghost");
        EffectDeath();
    }
    if ((destroyDealySec -= Clock::Delta()) > 0) return;
    // Clearing both ends the countdown, so the failure is reported once. The flag die stays set
    // and keeps Fall from starting another death.
    destroy = activateMonster = false;
    MainRoot::instance->OnActiveMainGameEventChanged(GameReason::Failed);
}

void CitizenComponent::UpdateWaiting() {
    if (selectedWaitBlock) {
        // The reference turns false when the block is gone, and that sets her walking again. Other
        // blocks are looked for from the next frame on.
        selectedWaitBlock = static_cast<bool>(selectedBlock);
        if (!selectedWaitBlock) SetWalking(true);
        return;
    }
    // With a block 30 ahead at her height, a depth gap of 4 gives a distance of about 30.27 and
    // stops her, while a gap of 5 gives about 30.41 and lets her come nearer. If several are in
    // reach, the last in the list is taken.
    for (BlockObjectComponent* block : waitBlockList) {
        if (block && glm::distance(block->Position(), Position()) <= kWaitDistance) selectedBlock = block;
    }
    selectedWaitBlock = static_cast<bool>(selectedBlock);
    if (selectedWaitBlock) SetWalking(false);
}

void CitizenComponent::Fall() {
    // Once she is safe the success stands, and once the stage has failed there is nobody left to kill.
    if (saveCitizen || die) return;
    PlaySound(CurrentMonsterData.DeathSoundName);
    zombieHealth = zombieHeadHealth = 0;
    DeathEvent(false, 0, {});
}

void CitizenComponent::DeathEvent(bool targetHead, float damage, const Hit& hit) {
    if (destroy) return;
    // Nobody calls for help once knocked out.
    balloonHelp->SetActive(false);
    // One pass of the colour takes 1 / 10 = 0.1 seconds, so that ten fill the dying second.
    Tween::Between(this, 0.0f, 1.0f, kDyingSeconds / kDeathFlashes, [this](float share) {
        PaintTowards(kDeathColor, share);
    }).Yoyo(kDeathFlashes);
    BasicZombieComponent::DeathEvent(targetHead, damage, hit);
    // Set after the base call, so that this second is what UpdateDying counts.
    destroyDealySec = kDyingSeconds;
}

void CitizenComponent::OnDeath(bool targetHead, float damage, const Hit& hit) {
    MarkInCollection();
    SetTrigger("DeathTrigger0");
}
