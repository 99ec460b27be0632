/*
 * Implements the special behaviours of a ball: a bomb that goes off when its timer runs out, a
 * mine that waits for zombies to come near, a magnet that claims coins, and a sweep that reports
 * overlaps for a ball that passes through its targets. Each method looks at the live zombies or
 * blocks afresh when called. Their settings come from the ball's own skill record, except for the
 * magnet's range, which is read from its skill slot.
 */
#include "engine/core/clock.h"
#include "presentation/audio/sound_manager.h"
#include "presentation/effects/particle_system_manager.h"
#include "stagerun/baseball_controller.h"
#include "stagerun/baseball_manager.h"
#include "stagerun/skill_manager.h"
#include "waves/balloon_component.h"
#include "waves/blast.h"
#include "waves/block_object_component.h"
#include "waves/monster_manager.h"
#include "zombies/zombie_controller.h"
#include "zombies/zombiehead_component.h"

namespace {

/// What a drill can go through. A balloon zombie hangs out of its reach but for its head and its balloon.
std::vector<Ref<Body>> SweptBodies(ZombieController& zombie) {
    if (zombie.Name() != "BalloonZombie") return zombie.GetComponentsInChildren<Body>();
    std::vector<Ref<Body>> bodies{zombie.ZombieHeadScript->ZombieHeadBody()};
    const Ref<Object> wrapper = zombie.GetObject()->Parent();
    // The balloon is looked up from the zombie's parent, not among its own children. Without a
    // parent or a balloon the head is the sole target.
    if (const auto balloon = wrapper ? wrapper->GetComponentInChildren<BalloonComponent>() : nullptr)
        bodies.push_back(balloon->BalloonBody);
    return bodies;
}

}  // namespace

float BaseballController::Reach(float range) const {
    return isBigBall ? range * BaseballManager::instance->bigBallScaleFactor : range;
}

void BaseballController::UpdateBomb() {
    // Counts the fuse down by the frame time; the rest runs once it reaches zero or less.
    if ((hitDestroyTime -= Clock::Delta()) > 0) return;
    const Blast blast{Position(), Reach(CurrentSkillParam.Range), CurrentSkillParam.Damage};
    for (const auto& zombie : blast.Zombies()) {
        if (zombie->Name() == "BarrelZombie") {
            // Barrel zombies take the blast's raw damage, radius and centre through their own
            // handler instead of the common Hit.
            zombie->SetGrenadeHit(blast.damage, blast.radius, blast.centre);
        } else {
            blast.Hit(*zombie);
        }
    }
    for (const auto& block : blast.Blocks()) {
        // Coins are left out, so an explosion does not damage them.
        if (!block->IsCoin()) blast.Hit(*block);
    }
    SetDestroy(true);
    SoundManager::instance->PlaySound("bomb_explode");
    ParticleSystemManager::instance->SpawnParticleSystem("bomb_explosion", Position() - Vec3(0, 0, 3));
}

// Goes off when at least one zombie qualifies, and then affects every qualifying zombie, not just
// the first. Until that happens the mine's state is unchanged and it keeps waiting.
void BaseballController::UpdateMine() {
    SKillParameters& mine = CurrentSkillParam;
    const Vec3 inFront(0, 0, -1);
    bool triggered = false;
    const auto& struck = mine.LastHitZombieControllerList;
    for (const auto& zombie : MonsterManager::instance->LiveZombies()) {
        if (zombie->destroy || !zombie->ZombieBodyScript) continue;
        if (std::ranges::count(struck, zombie.Get(), &Ref<ZombieController>::Get) > 0) continue;
        // Measured in the plane from where the mine was planted, ignoring depth. A zombie exactly
        // on the radius counts: with a radius of 2, distance 2 triggers it and 2.1 does not.
        if (glm::distance(mine.PickMinePosition, Vec2(zombie->Position())) > mine.MineDetonatorRadius) continue;
        triggered = true;
        zombie->SetMineSkill(mine);
        SetEffectParticle(zombie->Position() + inFront);
    }
    if (!triggered) return;
    // The record is cleared after the loop, because each zombie was handed it by SetMineSkill. The
    // radius returns to the default of a fresh record, which also undoes the scaling for a big
    // ball.
    mine.PickMine = false;
    mine.DetonatorMine = 0;
    mine.DetonatorDelaySec = 0;
    mine.MineDetonatorRadius = SKillParameters().MineDetonatorRadius;
    destroyEvent = true;
    hitDestroyTime = 0;
    SetEffectParticle(Position() + inFront);
    baseballBody->SetMask(kGroundMask);
    SoundManager::instance->PlaySound("mine_explode");
}

void BaseballController::PullCoins() {
    const EquipSkillData* magnet = SkillManager::instance->Find(SkillSlot::kMagnet);
    // With no magnet equipped the range is 0, big ball or not, so a coin would have to lie exactly
    // at the ball's position.
    const float range = Reach(magnet ? magnet->CurrentSkillParameter.Range : 0);
    for (const auto& block : MonsterManager::instance->AllBlocks()) {
        // A coin that is already being pulled stays with the ball that claimed it first.
        if (!block->IsCoin() || block->destroyEvent || block->isMagnet) continue;
        if (glm::distance(Vec2(block->Position()), Vec2(Position())) <= range) block->SetMagnet(this);
    }
}

void BaseballController::SweepThrough() {
    // Batted back by a zombie, it is theirs, and meets only the street and the batter.
    if (createMonster) return;
    const Fixture own = baseballBody->FirstFixture();
    const auto sweep = [&](Fixture other) {
        // Contact is reported by hand with an empty third argument, and again on each call for as
        // long as the overlap lasts. Sensors are skipped.
        if (!other.IsSensor() && own.Overlaps(other)) OnContact(own, other, {});
    };
    for (const auto& zombie : MonsterManager::instance->LiveZombies()) {
        for (const auto& body : SweptBodies(*zombie)) {
            // A body in the list can be null, so it is checked before its fixture is read. Zombies
            // are tested by the first fixture of each body, blocks by all of theirs.
            if (body) sweep(body->FirstFixture());
        }
    }
    for (const auto& block : MonsterManager::instance->AllBlocks()) {
        for (const auto& body : block->GetComponentsInChildren<Body>()) {
            for (const Fixture& fixture : body->Fixtures()) sweep(fixture);
        }
    }
}
