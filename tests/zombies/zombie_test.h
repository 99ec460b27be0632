/*
 * Gives zombie tests a running stage and short ways to create a zombie, hurt it and look at it.
 * Spawn builds a controller from its monster row and registers it, and the hitting methods then
 * call that controller's own handlers directly, without waiting for a ball to fly. One ball body,
 * made in the constructor, is shared by all strikes, so a strike places it afresh and clears its
 * motion afterwards.
 */
#pragma once

#include "data/tables/monster_data_settings.h"
#include "data/tables/skill_parameters.h"
#include "engine/animation/animator.h"
#include "engine/render/renderer.h"
#include "engine/scene/template.h"
#include "presentation/effects/object_particle_manager.h"
#include "support/quiet_stage_test.h"
#include "zombies/zombie_controller.h"
#include "zombies/zombiebody_component.h"
#include "zombies/zombiehead_component.h"

/// The first story stage under way, with none of its own zombies and no end in sight.
class ZombieTest : public QuietStageTest {
protected:
    using Part = ZombieController::Part;
    using Debris = ObjectParticleManager::Kind;

    ZombieTest() {
        Enter();
        // Read once the stage has been entered. Spawn measures its distance to the right of this x
        // and gives it to the zombie as its stop position.
        stopX = CameraX() - GamePlaySystem::kZoneOffset;
        ball_ = Template::FromText(R"(<Object><Body type="kinematic" mask="0"><Circle radius="0.7"/></Body></Object>)")
                    .Instantiate()
                    ->GetComponent<Body>();
    }

    /// A released zombie, that far from its stop position.
    Ref<ZombieController> Spawn(int id, float distance = 30, float height = 0) {
        const MonsterData& row = MonsterDataSettings::instance->DicMonsterData[id];
        const Vec3 place(stopX + distance, ZombieController::kStreetY + height, 0);
        const auto zombie =
            Template("Monster/" + row.PrefabName).Instantiate(place)->GetComponentInChildren<ZombieController>();
        // The row and the stop position are in place before Start runs, and the zombie is active
        // before the manager learns of it.
        zombie->SetMonsterData(row);
        zombie->stopPosition = stopX;
        zombie->Start();
        zombie->SetActivate(true);
        MonsterManager::instance->AddZombieController(*zombie);
        Tick();
        return zombie;
    }

    static SKillParameters Ball(std::string kind = "BaseballDefault") { return {.MainType = std::move(kind)}; }

    /// Hands the zombie a ball, as its contact handler would, and answers the health that this cost.
    float Strike(ZombieController& zombie, Part part, SKillParameters ball = Ball(), float speed = 60) {
        // Any part but Body aims at the head's body, so Head and HeadTop differ only in the
        // handler that is called.
        const Ref<Body> target =
            part == Part::Body ? zombie.ZombieBodyScript->GetBody() : zombie.ZombieHeadScript->GetBody();
        // Two units left of the target's centre, so that a positive speed points at the zombie.
        const Vec3 place(target->FirstFixture().Centre() - Vec2(2, 0), 0);
        ball_->SetPosition(place);
        ball_->SetVelocity({speed, 0});
        // The ball's fixture goes first and the target's second.
        const Hit hit{ball_->FirstFixture(), target->FirstFixture()};
        const float before = zombie.ZombieHealth();
        if (part == Part::Body) zombie.OnBodyHit(ball, place, hit);
        if (part == Part::Head) zombie.OnHeadHit(ball, place, hit);
        if (part == Part::HeadTop) zombie.OnHeadTopHit(ball, place, hit);
        ball_->ResetMotion();
        // Positive when health was lost: from 270 down to 250 answers 20.
        return before - zombie.ZombieHealth();
    }
    /// Hard enough to tear an arm off through any armour.
    float Smash(ZombieController& zombie, Part part) { return Strike(zombie, part, Ball(), 400); }
    // The blast lies `side` units along x from the zombie, so the default is three units to its
    // left.
    static void Blast(ZombieController& zombie, float damage, float side = -3) {
        zombie.SetGrenadeSkill(damage, 5, Vec2(zombie.Position()) + Vec2(side, 0));
    }

    // False as well when the part or its renderer doesn't exist, so a misspelt name looks like a
    // hidden part.
    static bool Shows(ZombieController& zombie, std::string_view part) {
        const Ref<Object> object = zombie.GetObject()->Find(part);
        const Ref<Renderer> renderer = object ? object->GetComponent<Renderer>() : nullptr;
        return renderer && renderer->IsEnabled() && renderer->GetPicture();
    }
    // Unlike Shows, this needs the spine and its renderer to exist.
    static Color ColorOf(ZombieController& zombie) {
        return zombie.GetObject()->Find("Bip01 Spine")->GetComponent<Renderer>()->GetColor();
    }
    static size_t Pieces(Debris kind) { return ObjectParticleManager::instance->ActivePieces(kind).size(); }

    float stopX = 0;

private:
    Ref<Body> ball_;
};
