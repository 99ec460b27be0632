#pragma once

#include "engine/scene/component.h"

class ParticleSystem;
class Renderer;
struct MonsterData;

/// A zombie that walks on the spot in the collection: a black silhouette until its reward has been claimed.
class UIWantedZombie : public Component {
public:
    void Describe(Schema& schema) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnAfterFrame() override;

    void Set(const MonsterData& monData);
    /// In colour, or as a silhouette.
    void SetRenderer(bool isActive);
    /// Fades into colour.
    void Reveal();

    Ref<Renderer> HelmetMesh;
    /// The pictures of the helmets 1, 2…
    std::vector<std::string> HelmetMaterials;

private:
    void StopColouring();
    void SetEmitting(bool emitting);
    void FlashHelmet();

    int monsterId_ = 0;
    /// Where it is held, whatever its walk does.
    std::optional<Vec3> fixPosition;
    /// The sprites, and the meshes and other renderers, each with the colour that shows it as it was made.
    std::vector<std::pair<Ref<Renderer>, Color>> zombieRenderers, zombieSprites;
    std::vector<Ref<ParticleSystem>> zombieParticles;
};
