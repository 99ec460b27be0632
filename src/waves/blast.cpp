/*
 * Finds what an explosion reaches and hands each target the blast's damage, radius and centre.
 * Explode goes through the zombies first and the blocks after; what a hit does is left to the
 * target.
 */
#include "waves/blast.h"

#include "engine/physics/body.h"
#include "waves/block_object_component.h"
#include "waves/monster_manager.h"
#include "zombies/zombie_controller.h"

namespace {

template <class Target>
std::vector<Ref<Target>> Within(const Blast& blast, std::vector<Ref<Target>> targets) {
    std::erase_if(targets, [&](Target* target) {
        // One body in reach is enough, and the edge counts: with radius 5, a body exactly 5 away
        // is hit. A target without bodies drops out, because none_of is true for an empty list.
        return std::ranges::none_of(target->template GetComponentsInChildren<Body>(), [&](Body* body) {
            return glm::distance(body->Position(), blast.centre) <= blast.radius;
        });
    });
    return targets;
}

}  // namespace

std::vector<Ref<ZombieController>> Blast::Zombies() const {
    return Within(*this, MonsterManager::instance->LiveZombies());
}

std::vector<Ref<BlockObjectComponent>> Blast::Blocks() const {
    return Within(*this, MonsterManager::instance->AllBlocks());
}

void Blast::Hit(ZombieController& zombie) const {
    zombie.SetGrenadeSkill(damage, radius, centre);
}

void Blast::Hit(BlockObjectComponent& block) const {
    block.SetGrenadeSkill(damage, radius, centre);
}

void Blast::Explode(const Component* source) const {
    for (ZombieController* zombie : Zombies()) {
        if (zombie != source) Hit(*zombie);
    }
    for (BlockObjectComponent* block : Blocks()) {
        if (block != source) Hit(*block);
    }
}
