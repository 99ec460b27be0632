#pragma once

#include "data/tables/mystery_box_data.h"
#include "waves/block_object_component.h"

class Animator;
class DropParticleComponent;

/// A mystery box: hangs in the air and gives one drop for each hit, then greys out and leaves.
class BoxObjectComponent : public BlockObjectComponent {
public:
    void Describe(Schema& schema) override;
    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;
    bool OnBlockHit(SKillParameters& skillParam, const Hit& hit) override;
    void SetGrenadeSkill(float, float, Vec2) override {}
    void SetSFX() override;

    void Set(const MysteryBoxData& row);
    /// How long after its hit the drop of that entry comes out; 0 for one that gives nothing.
    static float GetSpawnDelayTime(const DropData& drop);

private:
    bool OnCollisionEvent(Fixture, Fixture, const Contact&) override { return true; }
    void ShowLook();
    void SpawnDropData();
    /// Greys it out; it blinks and leaves.
    void UseUp();

    MysteryBoxData currentBoxData;
    std::vector<Ref<DropParticleComponent>> dropList;
    size_t hitcount = 0;
    /// The number of drops in its row.
    size_t maxHitcount = 0;
    /// Until the drop of the last hit comes out, and until a hit counts again.
    float spawnDelaySec = 0, hitDelaySec = 0;
    bool isInvisible = false;
    Ref<Animator> boxAnimator;

    /// The picture of a box that is used up.
    std::string disMaterial;
    Ref<Renderer> boxRenderer, invRenderer;
    Ref<Object> boxGlow;
    /// Twinkles behind a box that is in sight.
    ParticleSystemData boxGlowParticle;
};
