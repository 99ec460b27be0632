#pragma once

#include "data/tables/monster_data_settings.h"
#include "data/tables/player_data_settings.h"
#include "stagerun/baseball_controller.h"
#include "stagerun/baseball_manager.h"
#include "stagerun/guideline_component.h"
#include "stagerun/skill_manager.h"
#include "support/quiet_stage_test.h"
#include "waves/game_design_component.h"
#include "zombies/zombie_controller.h"

/// The first story stage under way on an empty street, with balls pitched and hit to order.
class BattingTest : public QuietStageTest {
protected:
    using Ball = Ref<BaseballController>;
    using Buff = GamePlaySystem::BuffType;

    /// Heights above the middle of the zone at which to hit the ball.
    static constexpr float kLob = 3.5f, kRising = 1, kPower = 0.2f, kGrounder = -1;
    static constexpr float kToughHealth = 1000;
    static constexpr int kSlot = 2;

    BattingTest() {
        Enter();
        for (const auto& design : std::exchange(MonsterManager::instance->blockList, {}))
            design->GetObject()->Destroy();
        Tick();
    }

    static GamePlaySystem& Run() { return *GamePlaySystem::instance; }
    static SkillManager& Skills() { return *SkillManager::instance; }
    static const BaseballManager::Balls& Balls() { return BaseballManager::instance->ActiveBaseballList(); }
    static Vec2 Velocity(const Ball& ball) { return ball->BaseballBody()->Velocity(); }
    static float Speed(const Ball& ball) { return glm::length(Velocity(ball)); }

    /// A kind is equipped afresh; without one, the slot's ball comes as it is.
    static Ball Pitch(const std::string& kind = {}) {
        if (!kind.empty()) Skills().EquipBall(kSlot, kind);
        Run().OnCreateBaseball(kSlot, 7.2f);
        return Balls().back();
    }

    /// Lets the ball fall to that height in the zone, or a third of a unit lower, and hits it.
    void Swing(const Ball& ball, float height) {
        EXPECT_TRUE(WaitUntil([&] { return ball->Position().y <= GamePlaySystem::kZoneY + height; }, 2));
        // Its body, by which the swing is judged, follows a step behind.
        Tick();
        Run().OnSwingEvent();
    }

    Ball Bat(const std::string& kind, float height) {
        const Ball ball = Pitch(kind);
        Swing(ball, height);
        return ball;
    }

    /// A plain zombie that survives anything, that far beyond the zone. It stands still unless it is to walk.
    Ref<ZombieController> Target(float distance, bool walks = false) {
        const auto zombie = MonsterManager::instance->CreateMonster(100);
        zombie->SetPosition({CameraX() - GamePlaySystem::kZoneOffset + distance, ZombieController::kStreetY, 0});
        zombie->SetZombieHealth(kToughHealth);
        zombie->Start();
        zombie->SetActivate(true);
        if (!walks) zombie->StopZombie(100);
        MonsterManager::instance->AddZombieController(*zombie);
        return zombie;
    }

    /// Takes those objects into the stage as a design, placed about the camera.
    static Ref<GameDesignComponent> Build(std::string_view objects) {
        const Template design =
            Template::FromText(fmt::format("<Object extends='DesignObject/Base'>{}</Object>", objects));
        return MonsterManager::instance->blockList.emplace_back(
            design.Instantiate({CameraX(), 0, 0})->GetComponent<GameDesignComponent>());
    }

    static float Wounds(const Ref<ZombieController>& zombie) { return kToughHealth - zombie->ZombieHealth(); }
    bool WaitForHit(const Ball& ball) {
        return WaitUntil([&] { return ball->IsHit(); }, 6);
    }
};
