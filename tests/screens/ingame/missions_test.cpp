/*
 * Plays the first stage with hand-picked missions and checks the HUD against the clock:
 * countdowns, kill and score goals, buff icons and the dungeon's wave counter. Play rewrites the
 * design of stage 100 before it starts the stage, and the tests then read labels and parts of the
 * HUD by name and row, where row 1 is the first mission given. Many checks come in pairs, one just
 * before a change is due and one just after, so the lengths of the waits are part of what is
 * tested.
 */
#include "data/tables/level_design_data_settings.h"
#include "data/tables/mission_data_settings.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "screens/ingame/ui_main_game.h"
#include "stagerun/stage_manager.h"
#include "support/quiet_stage_test.h"
#include "zombies/zombie_controller.h"

namespace {

/// The first stage with only the missions given, and two zombies, a second and two seconds into play.
class Missions : public QuietStageTest {
protected:
    // The design is edited before the stage command, so that the run starts with these missions.
    // Blocks and mystery boxes are cleared to leave nothing but the two zombies in the way.
    void Play(std::vector<MissionDesignData> missions) {
        LevelDesignData& design = LevelDesignDataSettings::instance->DicLevelDesignData[100];
        design.BlockList.clear();
        design.MysteryBoxList.clear();
        design.PatternList = {{100, 1, 5, {38, -8, 0}, -19}, {100, 2, 5, {38, -8, 0}, -19}};
        design.MissionDesignList = std::move(missions);
        Do("stage 100; until StartGame");
    }

    // Waits up to three seconds for a live zombie and sets off a grenade at its own position. A
    // failed ASSERT_TRUE leaves only this helper, so the calling test goes on after it.
    void KillNext() {
        ASSERT_TRUE(WaitUntil([] { return !MonsterManager::instance->LiveZombies().empty(); }, 3));
        ZombieController& zombie = *MonsterManager::instance->LiveZombies().front();
        zombie.SetGrenadeSkill(10000, 5, zombie.Position());
    }
    static UIMainGame& Hud() { return *GUIManager::instance->GetGameUI<UIMainGame>(); }
    static std::string Text(std::string_view label, int row) { return Hud().GetLabel(label, row)->Text(); }
    static bool IsShown(std::string_view part, int row) { return Hud().GetPart(part, row)->IsActiveSelf(); }
    // Alpha is set to 1 so that only the hue is compared, even while a label fades.
    static Color Tint(int row) { return Hud().GetLabel("MissionLabel", row)->GetColor().WithAlpha(1); }
};

TEST_F(Missions, TheClockHurriesInItsLastSecondsAndRunningOutDoesNotEndTheRun) {
    // Minutes are written only when there are some: 90 reads 1m 30s, but 22 reads 22s.
    Play({{MissionKind::Time, "", 90}, {MissionKind::Time, "", 22}});
    EXPECT_EQ(Text("MissionLabel", 1), "[FFEA3E]1m 30s[-]");
    EXPECT_EQ(Text("MissionLabel", 2), "[FFEA3E]22s[-]");
    EXPECT_EQ(Text("MissionTargetLabel", 2), "");
    EXPECT_EQ(Sounds("mission_time_02"), 0);

    ASSERT_TRUE(WaitUntil([] { return Text("MissionLabel", 2) == "[FFEA3E]20s[-]"; }, 3));
    EXPECT_EQ(Tint(2), Color(1, 0, 0));
    EXPECT_EQ(Tint(1), Color()) << "only the clock that hurries turns red";
    EXPECT_EQ(Sounds("mission_time_02"), 1);

    // Twenty seconds are left here, so 21 gives one second of slack.
    ASSERT_TRUE(WaitUntil([] { return Sounds("mission_fail") > 0; }, 21));
    EXPECT_EQ(Text("MissionLabel", 2), "[FFEA3E]0s[-]");
    EXPECT_EQ(Sounds("mission_time_02"), 0) << "the hurry ends with the time";
    Wait(3);
    EXPECT_EQ(Sounds("mission_fail"), 0) << "it sounds once";
    EXPECT_EQ(Sounds("mission_time_02"), 0) << "the hurry comes once a run";
    EXPECT_EQ(MainRoot::CurrentGame(), GameReason::StartGame);
}

TEST_F(Missions, AKillIsCheckedAndStampedAndAClockStillRunningDrainsAtTheWin) {
    Play({{MissionKind::Kill, "", 1}, {MissionKind::Time, "", 60}});
    EXPECT_EQ(Text("MissionLabel", 1), "0");
    EXPECT_EQ(Text("MissionTargetLabel", 1), "/[00FF00]1[-]");

    KillNext();
    ASSERT_TRUE(WaitUntil([] { return IsShown("MissionCheck", 1); }, 5));
    EXPECT_EQ(Text("MissionLabel", 1), "1");
    EXPECT_EQ(Tint(1), Color(0, 1, 0));
    // Together with the next wait this brackets the stamp: absent at 0.9 s after the check,
    // present at 1.1 s.
    Wait(0.9f);
    EXPECT_FALSE(IsShown("MissionComplete", 1));
    Wait(0.2f);
    EXPECT_TRUE(IsShown("MissionComplete", 1)) << "a second after the check";
    EXPECT_FALSE(IsShown("MissionLabel", 1));

    // The clock is met when the last zombie falls, and runs down to nothing when the stage is won.
    EXPECT_FALSE(IsShown("MissionCheck", 2));
    // This is the second and last zombie, so the kill also ends the fighting.
    KillNext();
    ASSERT_TRUE(WaitUntil([] { return IsShown("MissionCheck", 2); }, 5));
    EXPECT_EQ(MainRoot::CurrentGame(), GameReason::EndWait);
    ASSERT_TRUE(WaitUntil([] { return MainRoot::CurrentGame() == GameReason::Success; }, 5));
    // Kept to show at the end that the drain is display only: play time must still be the same
    // once the label has reached zero.
    const float won = GamePlaySystem::instance->PlayGameSecond();
    EXPECT_NE(Text("MissionLabel", 2), "0s");
    // The label may reach 0s only between 0.8 and 1.2 s after the win, and the stamp follows
    // within another 0.6 s.
    Wait(0.8f);
    EXPECT_NE(Text("MissionLabel", 2), "0s") << "the drain takes about a second";
    ASSERT_TRUE(WaitUntil([] { return Text("MissionLabel", 2) == "0s"; }, 0.4f));
    EXPECT_FALSE(IsShown("MissionComplete", 2));
    EXPECT_TRUE(WaitUntil([] { return IsShown("MissionComplete", 2); }, 0.6f));
    EXPECT_EQ(GamePlaySystem::instance->PlayGameSecond(), won);
}

TEST_F(Missions, AScoreMissionShowsItsTargetAndIsMetWhenTheScoreReachesIt) {
    Play({{MissionKind::Score, "", 500}});
    EXPECT_EQ(Text("MissionLabel", 1), "500");
    EXPECT_EQ(Text("MissionTargetLabel", 1), "");
    // One point below the target and the target itself, so a comparison that is off by one fails.
    for (const int score : {499, 500}) {
        ClientDataSettings::instance->ResultScore = score;
        Wait(0.1f);
        EXPECT_EQ(IsShown("MissionCheck", 1), score == 500) << score;
        EXPECT_EQ(Text("MissionLabel", 1), "500") << "the target, not the score";
    }
}

TEST_F(Missions, ABuffShowsOnTheIconAfterItsSlotAndItsBlinkHidesIt) {
    Play({});
    UIMainGame& hud = Hud();
    const struct {
        int slot;
        GamePlaySystem::BuffType buff;
        const char* picture;
    } cases[] = {{4, GamePlaySystem::BuffType::POWER, "pow_item"}, {0, GamePlaySystem::BuffType::NONE, ""}};
    // Slots count from 0 and icons from 1, so slot 4 is icon 5. NONE still switches the icon on,
    // with an empty picture name.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slot);
        const Ref<Sprite> icon = hud.GetSprite("BuffSprite", c.slot + 1);
        EXPECT_FALSE(icon->GetObject()->IsActiveSelf());
        hud.SetBuffIcon(c.slot, c.buff);
        EXPECT_TRUE(icon->GetObject()->IsActiveSelf());
        EXPECT_EQ(icon->SpriteName(), c.picture);
        // The blink works through alpha, while setting and releasing the buff switch the whole
        // object on and off.
        hud.UpdateBuffIcon(c.slot, true);
        EXPECT_EQ(icon->Alpha(), 0);
        hud.UpdateBuffIcon(c.slot, false);
        EXPECT_EQ(icon->Alpha(), 1);
        hud.ReleaseBuffIcon(c.slot);
        EXPECT_FALSE(icon->GetObject()->IsActiveSelf());
    }
}

using WaveDisplay = QuietStageTest;

TEST_F(WaveDisplay, ADungeonShowsTheWaveItGoesOnFromAndItsTotal) {
    LevelDesignDataSettings& designs = *LevelDesignDataSettings::instance;
    const int waves =
        static_cast<int>(designs.DicInfiniteData[designs.DicLevelDesignData[StageID::kFirstDungeon].InfiniteDesignID]
                             .WaveDesignDataList.size());
    // The run goes on from index 2, which needs at least three waves.
    ASSERT_GE(waves, 3);
    ClientDataSettings::SetCurrentDungeonID(StageID::kFirstDungeon);
    // The saved wave counts from zero, so 2 is shown as 3. It must be set before the stage starts.
    ClientDataSettings::SetCurrentDungeonWave(2);
    Do("stage {}; until StartWave", StageID::kFirstDungeon);
    UIMainGame& hud = *GUIManager::instance->GetGameUI<UIMainGame>();
    EXPECT_EQ(hud.GetLabel("WaveCurrentCountLabel")->Text(), "3");
    EXPECT_EQ(hud.GetLabel("WaveTotalCountLabel")->Text(), fmt::format("/{}", waves));
}

}  // namespace
