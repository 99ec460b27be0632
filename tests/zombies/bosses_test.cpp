#include "data/tables/skill_parameters.h"
#include "engine/scene/scene.h"
#include "support/quiet_stage_test.h"
#include "zombies/bosses/nunu_zombie_component.h"
#include "zombies/zombie_controller.h"

namespace {

struct Fight {
    const char* name;
    int stage;
    int monster;
    /// Empty if he has none.
    std::string dialogue;
    /// Otherwise the stage is won, and past pausing, as he falls.
    bool playsOutHisEnd = false;
};

void PrintTo(const Fight& fight, std::ostream* out) {
    *out << fight.name;
}

class BossFight : public QuietStageTest, public testing::WithParamInterface<Fight> {
protected:
    static const Fight& Case() { return GetParam(); }

    static Ref<ZombieController> Boss() {
        for (const auto& zombie : MonsterManager::instance->monsterList) {
            if (zombie->CurrentMonsterData.MonsterID == Case().monster) return zombie;
        }
        return {};
    }

    void Begin() { Do("stage {}", Case().stage); }

    void AwaitTheFight() {
        ASSERT_TRUE(WaitUntil([] {
            return Boss() && MainRoot::CurrentGame() == GameReason::StartGame &&
                   MainRoot::CurrentScene() == SceneReason::MainGameScene && !IsOpen(Case().dialogue);
        }));
    }

    /// Through the button where it is on offer, as it is not under a dialogue's bars.
    bool Pause() {
        if (!Execute("tap UIMainGame/PauseButton").ok) return false;
        Wait(0.6f);
        return IsOpen("UIMainMenu");
    }

    void Win() {
        // Softened, so that the outcome doesn't hang on the balance; the last blows are real.
        Boss()->zombieHealth = 100;
        Do("bot 20 120; expect game Success; until UIResult");
    }
};

TEST_P(BossFight, CanBeWonWithTheDialogueWatched) {
    Begin();
    if (!Case().dialogue.empty()) {
        Do("until {}", Case().dialogue);
        while (IsOpen(Case().dialogue)) {
            ASSERT_EQ(Do("wait 0.5; dump widgets").find("UNKNOWN_TEXT"), std::string::npos);
            ASSERT_LT(Clock::UnscaledTime(), 120);
        }
    }
    ASSERT_NO_FATAL_FAILURE(AwaitTheFight());
    Win();
}

TEST_P(BossFight, CanBeWonWithTheDialogueSkippedAtOnce) {
    Begin();
    if (!Case().dialogue.empty()) Do("until {0}/SkipButton; tap {0}/SkipButton", Case().dialogue);
    ASSERT_NO_FATAL_FAILURE(AwaitTheFight());
    Win();
}

TEST_P(BossFight, IsLostByDoingNothing) {
    Begin();
    Do("until Failed 300; until UIResult");
}

TEST_P(BossFight, CanBePausedAndLeftAtAnyMoment) {
    const auto zombies = [] { return Scene::Get().FindComponents<ZombieController>(Search::All).size(); };
    const size_t inTheLobby = zombies();
    for (const int seconds : {4, 7, 12, 20, 30, 45, 60}) {
        SCOPED_TRACE(seconds);
        Begin();
        for (int second = 0; second < seconds || !Pause(); ++second) {
            ASSERT_LT(second, 100);
            PlayerManager::instance->SetAddPlayerHealth(1000);
            Wait(1);
        }
        const float health = BatterHealth();
        Wait(5);
        EXPECT_EQ(BatterHealth(), health);
        Do("tap UIMainMenu/QuitButton; until MainLobbyScene; wait 3");
        EXPECT_EQ(zombies(), inTheLobby);
    }
    Begin();
    ASSERT_NO_FATAL_FAILURE(AwaitTheFight());
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(Pause());
        Do("tap UIMainMenu/PlayButton; wait 1.3");
    }
    Win();
}

TEST_P(BossFight, CanBeLeftInItsDialogueAndInItsEnding) {
    // The bars of a dialogue may cover the button.
    const auto leave = [&] {
        Do("call UIMainGame OnPauseGame; wait 2");
        Do("tap UIMainMenu/QuitButton; until MainLobbyScene; wait 15");
        EXPECT_FALSE(IsOpen(Case().dialogue) || IsOpen("UIResult"));
        EXPECT_EQ(Sounds("typewriter_hit"), 0);
    };
    if (!Case().dialogue.empty()) {
        Begin();
        Do("until {}/SkipButton; wait 0.4", Case().dialogue);
        leave();
    }
    Begin();
    ASSERT_NO_FATAL_FAILURE(AwaitTheFight());
    Boss()->SetGrenadeSkill(1e6f, 100, Boss()->Position());
    Wait(0.5f);
    if (Case().playsOutHisEnd) {
        leave();
    } else {
        Do("call UIMainGame OnPauseGame; until UIResult 10");
        EXPECT_FALSE(IsOpen("UIMainMenu"));
        Do("relaunch; until MainLobbyScene");
    }

    Begin();
    ASSERT_NO_FATAL_FAILURE(AwaitTheFight());
    Win();
}

TEST_P(BossFight, ABurningBossPaysOnce) {
    Begin();
    ASSERT_NO_FATAL_FAILURE(AwaitTheFight());
    const Ref<ZombieController> boss = Boss();
    SKillParameters fire;
    fire.FireDeal = 500;
    fire.FireDelaySec = 10;
    fire.MainType = "BaseballFire";
    boss->zombieHealth = 10;
    boss->SetFireDealSkill(fire);
    const int bounty = boss->CurrentMonsterData.DropGold, gold = ClientDataSettings::TotalGold();
    Do("until Success 30");
    // His summons fall with him and pay their few coins.
    EXPECT_GE(ClientDataSettings::TotalGold(), gold + bounty);
    EXPECT_LT(ClientDataSettings::TotalGold(), gold + 2 * bounty);
}

class Nunu : public QuietStageTest {};

TEST_F(Nunu, HisSpentBarLeavesWithTheDoctor) {
    Do("stage 112; until UINunuCinema/SkipButton; tap UINunuCinema/SkipButton; until MainGameScene; wait 3");
    const auto nunu = Scene::Get().FindComponent<NunuZombieComponent>();
    ASSERT_TRUE(nunu);
    const Ref<Object> bar = nunu->GetObject()->Find("Bars");
    nunu->FireDamageEvent(1e6f);
    Wait(0.5f);
    EXPECT_TRUE(bar->IsActive()) << "the last blow drains it in sight";

    ASSERT_TRUE(WaitUntil([&] { return nunu->State() == NunuZombieComponent::PatternState::DoctorState; }));
    Wait(0.1f);
    EXPECT_FALSE(bar->IsActive());
    Do("until Success 20");
    EXPECT_FALSE(bar->IsActive());
}

INSTANTIATE_TEST_SUITE_P(, BossFight,
                         testing::Values(Fight{"Nunu", 112, 140, "UINunuCinema", true},
                                         Fight{"King", 125, 141, "UIAirborneCinema"}, Fight{"Rival", 139, 142, ""}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
