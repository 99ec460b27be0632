#include "waves/game_design_component.h"

#include "engine/core/clock.h"
#include "engine/render/renderer.h"
#include "engine/scene/schema.h"
#include "presentation/audio/sound_manager.h"
#include "waves/block_object_component.h"

REGISTER_COMPONENT(GameDesignComponent);

namespace {

constexpr float kLeadSeconds = 0.5f, kGroupSeconds = 0.08f + Clock::kTickSeconds;
/// A group appears inside its puff of smoke.
constexpr float kPuffSeconds = 0.2f;

}  // namespace

void GameDesignComponent::BlockRenderer::Show() {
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
        std::erase_if(group.MeshRendererList, [](Renderer* renderer) { return !renderer->IsActiveAndEnabled(); });
        for (Renderer* renderer : group.MeshRendererList) renderer->SetEnabled(false);
        if (!group.MeshRendererList.empty()) blockRenderList.push_back(std::move(group));
    }
}

void GameDesignComponent::SetBlockRendererEvent() {
    if (blockRenderList.empty() || std::exchange(spawnStart, true)) return;
    blockRendererEvent = true;
    blockRenderDelaySec = kLeadSeconds;
}

void GameDesignComponent::SetAllVisibility() {
    spawnStart = true;
    for (BlockRenderer& group : blockRenderList) group.Show();
}

void GameDesignComponent::SetBlockEnable(bool enable) {
    for (const auto& block : blockList) block->SetEnable(enable);
}

void GameDesignComponent::Reveal() {
    if ((blockRenderDelaySec -= Clock::Delta()) > 0) return;
    blockRenderDelaySec = kGroupSeconds;
    if (blockRenderCurrent == blockRenderList.size()) {
        blockRendererEvent = false;
        return spawnSound.Release();
    }
    if (blockRenderCurrent == 0) spawnSound = SoundManager::instance->PlaySound("spawn_object", true);
    BlockRenderer& group = blockRenderList[blockRenderCurrent++];
    group.renderSec = kPuffSeconds;
    for (BlockObjectComponent* block : group.blockList) {
        if (block) block->SetSpawnParticle(block->Position() - Vec3(0, 0, 3));
    }
}

void GameDesignComponent::OnFrame() {
    if (MainRoot::IsPaused()) return;
    if (blockRendererEvent) Reveal();
    for (BlockRenderer& group : blockRenderList) {
        if (group.renderSec > 0 && (group.renderSec -= Clock::Delta()) <= 0) group.Show();
    }
    std::erase_if(blockList, [&](BlockObjectComponent* block) {
        if (!block->destroy || block->spawnZombie) return false;
        (block->ParentObject ? block->ParentObject : block->GetObject())->Destroy();
        destroyBlockList.push_back(block->Name());
        return true;
    });
}
