#pragma once

#include "engine/scene/component.h"
#include "presentation/audio/sound_context.h"

class BlockObjectComponent;
class Renderer;

/// A stage's arrangement of blocks. It clears away those that are destroyed, noting their names for the missions,
/// and can start hidden and have its children appear one after another.
class GameDesignComponent : public Component {
public:
    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override { spawnSound.Release(); }

    /// Hides everything, ready for the reveal.
    void SetBlockRendererList();
    /// Starts the reveal; it runs only once.
    void SetBlockRendererEvent();
    void SetAllVisibility();
    /// Takes the blocks out of the physics world, or puts them back.
    void SetBlockEnable(bool enable);

    /// Those still on the street.
    const std::vector<Ref<BlockObjectComponent>>& BlockList() const { return blockList; }
    /// The names of those cleared away after their destruction, one for each.
    const std::vector<std::string>& DestroyBlockList() const { return destroyBlockList; }

    std::vector<Ref<BlockObjectComponent>> blockList;
    std::vector<std::string> destroyBlockList;

private:
    /// What one child shows.
    struct BlockRenderer {
        std::vector<Ref<BlockObjectComponent>> blockList;
        std::vector<Ref<Renderer>> MeshRendererList;
        /// Until it appears; 0 when nothing is due.
        float renderSec = 0;

        void Show();
    };

    void Reveal();

    std::vector<BlockRenderer> blockRenderList;
    /// The current group's puffs have been shown.
    bool blockParticleEvent = false;
    bool blockRendererEvent = false;
    bool spawnStart = false;
    /// Time into the current step of the reveal; it starts below 0, as a lead.
    float blockRenderDelaySec = 0;
    size_t blockRenderCurrent = 0;
    /// The number of groups that the reveal goes through.
    size_t blockRenderListCount = 0;
    SoundContext spawnSound;
};
