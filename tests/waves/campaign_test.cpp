/*
 * Checks the story stages as a whole, partly by reading their table rows and partly by playing
 * them through text commands given to Do. The tests cover which monsters the stages use, whether
 * their block designs stand unaided, how a crowd is layered in depth, and whether the opening
 * stages can be won at once. Tests that play a design go back to the lobby before the next one, so
 * that each stage loads from the same state.
 */
#include <set>

#include "data/main_root.h"
#include "data/tables/level_design_data_settings.h"
#include "data/tables/monster_data_settings.h"
#include "engine/physics/body.h"
#include "engine/render/draw_shift.h"
#include "support/game_test.h"
#include "waves/block_object_component.h"
#include "waves/monster_manager.h"
#include "zombies/zombie_controller.h"

namespace {

constexpr int kFirstStage = 100, kLastStage = 139;

class Campaign : public GameTest {
protected:
    static const LevelDesignData& Design(int id) { return LevelDesignDataSettings::instance->DicLevelDesignData[id]; }
};

TEST_F(Campaign, EveryWantedZombieIsMetInLondon) {
    std::set<int> met;
    for (int id = kFirstStage; id <= kLastStage; ++id) {
        // The index counts from one: stage 100 is 1 and stage 139 is 40.
        EXPECT_EQ(Design(id).StageIndex, id - kFirstStage + 1);
        for (const PatternData& pattern : Design(id).PatternList) met.insert(pattern.MonsterID);
    }
    // The brain zombie comes by chance, in stages that allow it.
    met.insert(103);
    for (const auto& [id, row] : MonsterDataSettings::instance->DicMonsterData) {
        // Only NORMAL and BOSS rows have to turn up in a stage; any other type passes unmet.
        EXPECT_TRUE(met.contains(id) || (row.Type != MonsterType::NORMAL && row.Type != MonsterType::BOSS)) << row.Name;
    }
}

TEST_F(Campaign, EveryDesignStandsUntilItIsHit) {
    for (int id = kFirstStage; id <= kLastStage; ++id) {
        if (Design(id).BlockList.empty()) continue;
        SCOPED_TRACE(Design(id).StageName);
        Do("stage {}", id);
        std::vector<std::pair<Ref<ZombieController>, Vec2>> perches;
        for (const auto& zombie : MonsterManager::instance->LiveZombies()) {
            // Taken before play starts, so that any slip while the design settles is measured from
            // the loaded position. Humans are left out.
            if (zombie->CurrentMonsterData.Type != MonsterType::HUMAN) perches.emplace_back(zombie, zombie->Position());
        }
        Do("until StartGame; wait 2");
        // Depth is dropped by the conversion to Vec2; only movement in the picture counts.
        for (const auto& [zombie, perch] : perches) EXPECT_LT(glm::distance(Vec2(zombie->Position()), perch), 0.5f);
        EXPECT_EQ(MonsterManager::instance->GetDestroyObjectCount(""), 0);
        for (const auto& block : MonsterManager::instance->AllBlocks()) {
            const auto body = block->GetComponentInChildren<Body>();
            // Blocks without a body have no angle to check, and the wormhole is exempt from
            // standing upright.
            if (!body || block->Name() == "WormHole") continue;
            EXPECT_LT(std::abs(body->Angle()), 0.1f) << block->Name();
        }
        MainRoot::instance->OnActiveMainGameEventChanged(GameReason::None);
        MainRoot::instance->OnActiveSceneEventChanged(SceneReason::MainLobbyScene);
        Wait(0.1f);
    }
}

TEST_F(Campaign, ACrowdStandingAtTheBusIsDrawnAtSeveralDepths) {
    Do("stage 119; until StartGame; wait 38");
    std::vector<ZombieController*> crowd;
    float nearest = std::numeric_limits<float>::max();
    for (ZombieController* zombie : MonsterManager::instance->LiveZombies()) {
        const MonsterType type = zombie->CurrentMonsterData.Type;
        if (type != MonsterType::NORMAL && type != MonsterType::ELITE) continue;
        crowd.push_back(zombie);
        nearest = std::min(nearest, zombie->Position().x);
    }
    // Keeps those within 2.5 of the leftmost: with him at -10, anyone up to -7.5 belongs to the
    // crowd.
    std::erase_if(crowd, [&](ZombieController* zombie) { return zombie->Position().x > nearest + 2.5f; });
    ASSERT_GE(crowd.size(), 5u);
    std::set<int> depths;
    for (ZombieController* zombie : crowd) {
        const Ref<DrawShift> shift = zombie->GetObject()->GetComponent<DrawShift>();
        ASSERT_TRUE(shift);
        // Further back is higher up the picture.
        EXPECT_GE(shift->offset.y * shift->offset.z, 0);
        // Depths are rounded to whole units, so tiny differences don't pass for separate layers.
        depths.insert(static_cast<int>(std::round(shift->offset.z)));
    }
    EXPECT_GE(depths.size(), 3u) << crowd.size() << " stand together";
    // One drawn in front, in a nearer lane, never stands higher up the picture than one behind it.
    for (ZombieController* nearer : crowd) {
        for (ZombieController* behind : crowd) {
            // The loops visit each pair both ways round. This drops pairs in the same lane and the
            // reversed order, so what is left has the nearer zombie, with the higher lane number,
            // first.
            if (nearer->CurrentLine() <= behind->CurrentLine()) continue;
            EXPECT_LT(nearer->DrawnOffset().y, behind->DrawnOffset().y)
                << "lanes " << nearer->CurrentLine() << " and " << behind->CurrentLine();
        }
    }
}

TEST_F(Campaign, ANewPlayerClearsTheFirstFiveStagesAtTheFirstTry) {
    Do("set TutorialNumber -1");
    for (int id = kFirstStage; id < kFirstStage + 5; ++id) {
        const std::string row = Do("campaign 120 {}", id);
        // The comma belongs to the search: without it, 10 or 12 attempts would match as well.
        EXPECT_NE(row.find("\"attempts\":1,"), std::string::npos) << row;
    }
}

}  // namespace
