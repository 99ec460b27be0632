/*
 * Hides the children of a block arrangement, reveals them group by group, and sweeps out destroyed
 * blocks. SetBlockRendererList has to run first, as it builds the groups that
 * SetBlockRendererEvent then starts on. From there OnFrame drives Reveal, which sets off each
 * group's smoke and its countdown, and the end of that countdown shows the group.
 */
#include "waves/game_design_component.h"

#include "engine/core/clock.h"
#include "engine/render/renderer.h"
#include "engine/scene/schema.h"
#include "presentation/audio/sound_manager.h"
#include "waves/block_object_component.h"

REGISTER_COMPONENT(GameDesignComponent);

namespace {

/// The first group's puffs come this long after the start; each later group's this long and a frame after the last.
constexpr float kLeadSeconds = 0.5f, kGroupSeconds = 0.08f;
/// A group appears inside its puff of smoke.
constexpr float kPuffSeconds = 0.2f;

}  // namespace

void GameDesignComponent::BlockRenderer::Show() {
    // The list is emptied as it is taken, so showing a group twice does nothing the second time.
    for (Renderer* renderer : std::exchange(MeshRendererList, {})) {
        if (renderer) renderer->SetEnabled(true);
    }
}

void GameDesignComponent::OnCreate() {
    blockList = GetComponentsInChildren<BlockObjectComponent>();
}

void GameDesignComponent::SetBlockRendererList() {
    for (const auto& child : GetObject()->Children()) {
        BlockRenderer group{child->GetComponentsInChildren<BlockObjectComponent>(),
                            child->GetComponentsInChildren<Renderer>()};
        // Renderers that are already off are dropped here, so the reveal does not switch them on.
        std::erase_if(group.MeshRendererList, [](Renderer* renderer) { return !renderer->IsActiveAndEnabled(); });
        for (Renderer* renderer : group.MeshRendererList) renderer->SetEnabled(false);
        if (!group.MeshRendererList.empty()) blockRenderList.push_back(std::move(group));
    }
}

void GameDesignComponent::SetBlockRendererEvent() {
    // The empty test comes first, so a call made before there are groups does not use up the
    // single run.
    if (blockRenderList.empty() || std::exchange(spawnStart, true)) return;
    blockParticleEvent = false;
    blockRendererEvent = true;
    blockRenderDelaySec = -kLeadSeconds;
    blockRenderCurrent = 0;
    blockRenderListCount = blockRenderList.size();
}

void GameDesignComponent::SetAllVisibility() {
    // Showing everything also uses up the reveal, so a later SetBlockRendererEvent does nothing.
    spawnStart = true;
    for (BlockRenderer& group : blockRenderList) group.Show();
}

void GameDesignComponent::SetBlockEnable(bool enable) {
    for (const auto& block : blockList) block->SetEnable(enable);
}

void GameDesignComponent::Reveal() {
    blockRenderDelaySec += Clock::Delta();
    // Each group takes two steps: smoke on the first frame at or past 0, then at 0.08 seconds a
    // return to 0 for the next group. Smoke lasts 0.2 seconds, so several groups wait at once and
    // each needs its own renderSec.
    if (blockRenderDelaySec >= 0 && !blockParticleEvent) {
        blockParticleEvent = true;
        if (blockRenderCurrent == 0) spawnSound = SoundManager::instance->PlaySound("spawn_object", true);
        BlockRenderer& group = blockRenderList[blockRenderCurrent];
        group.renderSec = kPuffSeconds;
        for (BlockObjectComponent* block : group.blockList) {
            if (block) block->SetSpawnParticle(block->Position() - Vec3(0, 0, 3));
        }
    } else if (blockRenderDelaySec >= kGroupSeconds) {
        blockParticleEvent = false;
        blockRenderDelaySec = 0;
        if (++blockRenderCurrent < blockRenderListCount) return;
        blockRendererEvent = false;
        spawnSound.Release();
    }
}

void GameDesignComponent::OnFrame() {
    if (MainRoot::IsPaused()) return;
    if (blockRendererEvent) Reveal();
    for (BlockRenderer& group : blockRenderList) {
        // This runs even after Reveal has finished, because the last groups are still in their
        // smoke by then.
        if (group.renderSec > 0 && (group.renderSec -= Clock::Delta()) <= 0) group.Show();
    }
    std::erase_if(blockList, [&](BlockObjectComponent* block) {
        // A destroyed block stays in the list for as long as SpawnZombie() answers true.
        if (!block->destroy || block->SpawnZombie()) return false;
        (block->ParentObject ? block->ParentObject : block->GetObject())->Destroy();
        destroyBlockList.push_back(block->Name());
        return true;
    });
}
