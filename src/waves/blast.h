#pragma once

#include "engine/scene/component.h"

class BlockObjectComponent;
class ZombieController;

/// An explosion, which does its full damage to whatever has a body within its radius.
struct Blast {
    /// Those in reach, dead or broken ones too. The zombies come newest first.
    std::vector<Ref<ZombieController>> Zombies() const;
    std::vector<Ref<BlockObjectComponent>> Blocks() const;

    void Hit(ZombieController& zombie) const;
    void Hit(BlockObjectComponent& block) const;
    /// Hits everything in reach but for its own source.
    void Explode(const Component* source = nullptr) const;

    Vec2 centre;
    float radius;
    float damage;
};
