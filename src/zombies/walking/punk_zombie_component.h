#pragma once

#include "zombies/walking/basic_zombie_component.h"

/// A walker whose hair goes with its head.
class PunkZombieComponent : public BasicZombieComponent {
public:
    void Describe(Schema& schema) override;

    Ref<Renderer> HairMeshRenderer;

protected:
    bool Behead(const Hit& hit) override;
    bool KnocksWhenDead() const override { return true; }
};
