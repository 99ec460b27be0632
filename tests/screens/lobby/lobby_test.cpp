/*
 * Drives the lobby and its popups as a player would and checks what is shown, paid and saved. Each
 * test enters from the start menu with the tutorial off, changes the save directly or through
 * driver commands, taps, and compares the purse with the screen. StartAgain relaunches the game,
 * so whatever still holds after it came from the save. Prices and rewards are booked at the tap
 * while the top bar catches up later, which is why many tests read both the saved total and the
 * bar.
 */
#include <set>

#include "data/main_root.h"
#include "data/state/client_data_settings.h"
#include "data/tables/monster_data_settings.h"
#include "data/tables/pet_data_settings.h"
#include "data/tables/player_data_settings.h"
#include "drive/widgets.h"
#include "engine/core/random.h"
#include "engine/physics/body.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "presentation/audio/sound_manager.h"
#include "presentation/ui/gui_manager.h"
#include "presentation/ui/gui_object.h"
#include "screens/ingame/treasure_box.h"
#include "screens/lobby/lucky_wheel_component.h"
#include "screens/lobby/random_taps.h"
#include "screens/lobby/ui_collection.h"
#include "screens/lobby/ui_emergency.h"
#include "screens/lobby/ui_emergency_popup.h"
#include "screens/lobby/ui_gacha.h"
#include "screens/lobby/ui_main_lobby.h"
#include "screens/lobby/ui_main_scene.h"
#include "screens/lobby/ui_shop_slot.h"
#include "screens/lobby/ui_treasure_popup.h"
#include "screens/lobby/wheel_content.h"
#include "screens/startup/ui_select_stage.h"
#include "services/device/headless_device.h"
#include "services/services.h"
#include "stagerun/skill_manager.h"
#include "stagerun/stage_manager.h"
#include "support/game_test.h"
#include "support/temp_folder.h"

namespace {

using Saved = ClientDataSettings;

template <class Screen>
Ref<Screen> Get() {
    return GUIManager::instance->GetGameUI<Screen>();
}

class Lobby : public GameTest {
protected:
    // The tutorial number is set first, so that the lobby opens without the tutorial.
    Lobby() { Do("set TutorialNumber -1; tap UIStartMenu/StoryMode"); }

    // Leaves for the start menu and comes back, which makes the lobby refresh its models and
    // badges without reloading the save.
    void Reopen() { Do("tap UIMainLobby/BackButton; tap UIStartMenu/StoryMode"); }
    void StartAgain() { Do("relaunch; until UIStartMenu/StoryMode; tap UIStartMenu/StoryMode"); }
    void Open(std::string_view button) { Do("tap UIMainLobby/{}Button; wait 1", button); }
    // The name is the middle of the widget's name: "Ok" taps MessageOkSprite. The closing wait
    // gives a queued second message time to come up before the next answer.
    void Answer(std::string_view button) {
        Do("until UIMessagePopup/Message{0}Sprite 5; tap UIMessagePopup/Message{0}Sprite; wait 0.5", button);
    }
    static bool HasBadge(std::string_view name) { return Get<UIMainLobby>()->GetPart(name)->IsActive(); }
    static const MonsterData& Monster(int id) { return MonsterDataSettings::instance->DicMonsterData[id]; }

    // In spite of its name the saved value is the moment the emergency began, written as the text
    // of a binary date. Started 630.4 s ago, the hour has 2969.6 s left, which reads 49M : 29S.
    static void StartEmergency(double secondsAgo) {
        Saved::SetEmergencyLeftTime(
            std::to_string(Saved::instance->CurrentDateTime.AddSeconds(-secondsAgo).ToBinary()));
    }
};

TEST_F(Lobby, ModelsAreRebuiltOnlyWhenTheirLookChanges) {
    const auto models = [] { return Get<UIMainLobby>()->PlayerRoot->Children(); };
    const auto before = models();
    // Guards the indexing below: the batter is first and the pet second.
    ASSERT_EQ(before.size(), 2u);
    Reopen();
    // A Ref turns false when its object is destroyed, so two live ones mean that the models were
    // kept.
    EXPECT_TRUE(before[0] && before[1]);

    // Only the batter changes clothes, so only the first model may be rebuilt.
    PlayerDataSettings::CurrentPlayer().SetCurrentCostumeID(1);
    Reopen();
    EXPECT_FALSE(before[0]);
    EXPECT_TRUE(before[1]);
    EXPECT_EQ(models().size(), 2u);
}

TEST_F(Lobby, TheDriverPutsAnyBatterCostumeAndPetOnTheTeamAndRefusesAnIdNobodyHas) {
    // A costume is recognised by its pictures: at least one part must use an image whose path
    // starts with the skin's folder.
    const auto wears = [](const Ref<Object>& model, std::string_view skin) {
        const auto parts = model->GetComponentsInChildren<Renderer>();
        return std::ranges::any_of(parts, [&](const Ref<Renderer>& part) { return part->Image().starts_with(skin); });
    };
    EXPECT_FALSE(Execute("set CurrentPlayerID CHA_2_2").ok) << "costumes are no batters";
    EXPECT_FALSE(Execute("team CHA_2_1 3").ok);
    // A refused command must leave the team as it was.
    Do("expect saved/CurrentPlayerID CHA_1_1");

    // Takes the batter with a costume and then the pet with a costume. The tuples below check that
    // the command makes each of them owned as well as worn.
    Do("team CHA_2_1 1 PET_3_1 2; wait 0.5");
    const PlayerData& batter = PlayerDataSettings::CurrentPlayer();
    const PetData& pet = PetDataSettings::CurrentPet();
    EXPECT_EQ(std::tuple(batter.ID, batter.Owned(), batter.CurrentCostumeID(), batter.GetCostumeProgress(1).Owned),
              std::tuple("CHA_2_1", 1, 1, 1));
    EXPECT_EQ(std::tuple(pet.ID, pet.Owned(), pet.CurrentCostumeID(), pet.GetCostumeProgress(2).Owned),
              std::tuple("PET_3_1", 1, 2, 1));
    const auto models = Get<UIMainLobby>()->PlayerRoot->Children();
    ASSERT_EQ(models.size(), 2u);
    EXPECT_TRUE(wears(models[0], "batters/jj-ninja"));
    EXPECT_TRUE(wears(models[1], "pets/yangyang-chef"));

    // The team must also reach the run: the special slot and the number of slots are set from it
    // when a stage starts.
    Do("stage 101; until StartGame");
    EXPECT_EQ(SkillManager::instance->DicCurrentEquipSkillData.at(SkillSlot::kSpecial).MainType, "Pitching");
    EXPECT_EQ(Saved::instance->PlayerSlotCount, pet.CurrentParameters().AddSlot + 1);
}

TEST_F(Lobby, TheClubhouseStaysInViewOnlyOnTheWayDown) {
    const Ref<Object> clubhouse = GUIObject::instance->dicGUIObjectList.At("LobbyObject");
    Open("Gacha");
    // The gacha hides the clubhouse, while the way underground keeps it and moves the camera down
    // instead.
    EXPECT_FALSE(clubhouse->IsActive());
    Do("tap UIGacha/BackButton");
    Open("Underground");
    EXPECT_TRUE(clubhouse->IsActive());
    EXPECT_FLOAT_EQ(Camera::Main()->Position().y, -59);
}

TEST_F(Lobby, TheTopBarRecoversFromAKillAll) {
    Saved::SetTotalGold(20000);
    Get<UIMainScene>()->UpdateGold();
    Wait(0.1f);
    // Stops the count while it is under way. The bar must still arrive at 20000, and the next
    // change must still be counted.
    Tween::KillAll();
    Do("wait 0.1; expect UIMainScene/Gold 20000");

    Saved::SetTotalGold(5);
    Get<UIMainScene>()->UpdateGold();
    Do("wait 0.4; expect UIMainScene/Gold 5");
}

TEST_F(Lobby, TheTopBarCountsWithOneHeldSoundAndMarksOnlySpentBrains) {
    const auto coinUps = [] { return std::ranges::count(SoundManager::instance->PlayingSounds(), "coinup_ingame"); };
    UIMainScene& bar = *Get<UIMainScene>();
    Saved::SetTotalGold(15000);
    // The calls come 0.05 s apart, well inside one count, so each later call meets a count that is
    // still running and must not add a sound of its own.
    for (int call = 0; call < 3; ++call) {
        bar.UpdateGold();
        Wait(0.05f);
    }
    EXPECT_EQ(coinUps(), 1);
    Do("wait 0.5; expect UIMainScene/Gold 15000");
    EXPECT_EQ(coinUps(), 0);
    // Gold that goes down is counted without the sound.
    Saved::SetTotalGold(100);
    bar.UpdateGold();
    Wait(0.1f);
    EXPECT_EQ(coinUps(), 0);

    const Ref<Object> marker = bar.GetPart("BrainConsume");
    Saved::SetTotalBrain(30);
    bar.UpdateBrain();
    Wait(0.1f);
    EXPECT_FALSE(marker->IsActive());
    // Lets the count to 30 finish before the next change, so that the drop to 20 is seen on its
    // own.
    Do("wait 0.5");
    Saved::SetTotalBrain(20);
    bar.UpdateBrain();
    EXPECT_TRUE(marker->IsActive());
    Do("wait 1.6; expect UIMainScene/Brain 20");
    // The marker has drifted to its end position, which can still be read although FindWidget no
    // longer finds it.
    EXPECT_FLOAT_EQ(marker->LocalPosition().y, -50);
    EXPECT_FALSE(FindWidget("UIMainScene/BrainConsume")) << "it has faded out";
    // The brain icon must be back at its normal size, for which the gold icon beside it is the
    // measure.
    EXPECT_NEAR(FindWidget("UIMainScene/BrainSprite")->rect.width, FindWidget("UIMainScene/GoldSprite")->rect.width,
                0.5f);

    // While the bus drives along the path.
    bar.collide = true;
    Do("tap UIMainScene/OptionButton; tap UIMainScene/FuelButton; wait 1");
    EXPECT_FALSE(GUIManager::instance->IsOpen("UIOption") || GUIManager::instance->IsOpen("UIFuelPopup"));
    bar.collide = false;
    Do("tap UIMainScene/OptionButton; until UIOption 1");
}

TEST_F(Lobby, ATapOnAnotherPurseMovesItsTooltipThere) {
    const auto tooltipX = [] { return FindWidget("UITooltipPopup/TooltipSprite")->rect.x; };
    Do("tap UIMainScene/GoldPurse; wait 0.3; expect UITooltipPopup/TooltipNameLabel Gold");
    const float goldX = tooltipX();
    Do("tap UIMainScene/CashPurse; wait 0.3; expect UITooltipPopup/TooltipNameLabel Gems");
    // The tooltip must have moved at least 100 to the right, so the new text alone is not enough.
    EXPECT_GT(tooltipX(), goldX + 100);
    Do("tap UIMainScene/OptionButton; wait 0.5; tap UIOption/CloseButton; wait 0.5");
    EXPECT_FALSE(GUIManager::instance->IsOpen("UITooltipPopup"));
    // A tap on an empty spot closes the tooltip too, and the tap on the board after it shows that
    // nothing is left lying over the lobby.
    Do("tap UIMainScene/BrainPurse; wait 0.3; tap 640 500; wait 0.3");
    EXPECT_FALSE(GUIManager::instance->IsOpen("UITooltipPopup"));
    Do("tap UIMainLobby/WantedButton; until UICollection 1");
}

TEST_F(Lobby, AStageNodeShowsItsSavedProgressAndOnlyAnOpenOneCanBeChosen) {
    // More than three stars can only come from a damaged save.
    for (const auto& [id, stars] : {std::pair(100, 5), std::pair(101, 2)}) {
        Saved::GetStageProgress(id).SetClearType(StageClearType::Clear);
        Saved::GetStageProgress(id).StarCount = stars;
    }
    Saved::GetStageProgress(102).SetClearType(StageClearType::Try);
    Saved::GetStageProgress(106).SetClearType(StageClearType::Try);
    StageManager::instance->selectedStage = 100;
    Do("close UIMainLobby; open UISelectStage; wait 0.5");
    // Node n stands for stage 99 + n, so node 1 is stage 100 and node 7 is stage 106.
    const auto part = [](int node, std::string_view name) {
        return Get<UISelectStage>()->GetObject()->Find(fmt::format("Stage{}", node))->Find(name);
    };
    // A part may be hidden by its object or by its widget, so both must be on.
    const auto shown = [&](int node, std::string_view name) {
        const Ref<Object> object = part(node, name);
        return object->IsActive() && object->GetComponent<Widget>()->IsEnabled();
    };
    const auto picture = [&](int node) { return part(node, "StageState")->GetComponent<Sprite>()->SpriteName(); };
    // The pictures tell the states apart: level_05 is the selected stage, level_03 a cleared one,
    // level_02 one that is open but not won, and level_01 one that is still closed. Node 7, a
    // bonus stage, has a picture of its own.
    const struct {
        int node;
        const char* picture;
        int stars;
    } nodes[] = {{1, "level_05", 3}, {2, "level_03", 2}, {3, "level_02", 0}, {4, "level_01", 0}, {7, "bonus02", 0}};
    for (const auto& node : nodes) {
        SCOPED_TRACE(node.node);
        EXPECT_EQ(picture(node.node), node.picture);
        for (int star = 1; star <= 3; ++star) {
            EXPECT_EQ(shown(node.node, fmt::format("Star{}", star)), star <= node.stars) << star;
        }
    }
    EXPECT_TRUE(shown(1, "Level"));
    EXPECT_FALSE(shown(7, "Level")) << "a bonus stage has no number";
    EXPECT_TRUE(shown(7, "StageMark"));
    EXPECT_TRUE(part(3, "Glow")->IsActive());

    // Stage 103 has no progress, so its tap must make no sound and leave the selection alone.
    Do("tap UISelectStage/Stage4; wait 0.1");
    EXPECT_EQ(std::ranges::count(SoundManager::instance->PlayingSounds(), "menu_next"), 0);
    EXPECT_EQ(StageManager::instance->selectedStage, 100);
    Do("tap UISelectStage/Stage2; until UISelectLevel 3; close UISelectLevel");
    // The picture of the selected stage moves to the new choice, and the old one goes back to its
    // cleared picture.
    EXPECT_EQ(picture(2), "level_05");
    EXPECT_EQ(picture(1), "level_03");
}

TEST_F(Lobby, AClearWithinTheHourPaysOnceEvenIfTheJewelsAreCutOff) {
    // 3600 - 630.4 leaves 2969.6 s, and the fraction keeps the label at 29S during the short wait
    // before it is read.
    StartEmergency(630.4);
    Do("tap UIMainLobby/EmergencyButton; wait 0.1");
    Do("expect UIEmergencyPopup/Entry0/TimeLabel \"49M : 29S\"; tap UIEmergencyPopup/Entry0/ClaimSprite");
    // Claiming while the hour is still running pays nothing.
    EXPECT_EQ(Saved::TotalCash(), 500);

    // Setting the time to 0 while the entry was in play stands for a clear. An hour that merely
    // runs out also ends at 0 but shows the entry as new, as the next test checks.
    Do("tap UIEmergencyPopup/CloseButton; set EmergencyLeftTime 0");
    Open("Emergency");
    Do("expect UIEmergencyPopup/Entry0/EmergencyStateSprite mission_comp");
    // Two taps must pay one reward of 20. The popup is closed right after them, which cuts the
    // flying jewels short.
    Do("tap UIEmergencyPopup/Entry0/ClaimSprite; tap UIEmergencyPopup/Entry0/ClaimSprite");
    Do("tap UIEmergencyPopup/CloseButton; wait 0.5; expect UIMainScene/Cash 520");
    // No jewel may be left behind under the bar.
    EXPECT_EQ(Get<UIMainScene>()->GetWidgetTransform("RewardRoot")->ChildCount(), 0);
    StartAgain();
    EXPECT_EQ(Saved::TotalCash(), 520);
}

TEST_F(Lobby, AnEmergencyThatRanOutOrIsDamagedOpensAfresh) {
    // The first has half a second to go and runs out during the one-second wait in Open, the
    // second was over before it was opened, and the third is not a date at all.
    const std::function<void()> cases[] = {
        [] { StartEmergency(3599.5); },
        [] { StartEmergency(4000); },
        [] { Saved::SetEmergencyLeftTime("yesterday"); },
    };
    for (const auto& prepare : cases) {
        prepare();
        Open("Emergency");
        Do("expect UIEmergencyPopup/Entry0/TimeLabel 1H; expect UIEmergencyPopup/Entry0/EmergencyStateSprite "
           "mission_new");
        // The stale value is cleared from the save too, so the entry does not lapse again at the
        // next opening.
        EXPECT_EQ(Saved::EmergencyLeftTime(), "0");
        Do("tap UIEmergencyPopup/CloseButton");
    }
}

TEST_F(Lobby, AClockSetBackShowsTheHourAsItBeganPaysNothingAndRecoversWithTheClock) {
    const auto shown = [] { return Get<UIEmergencyPopup>()->emergencyList[0]->GetLabel("TimeLabel")->Text(); };
    // The expected labels are taken by the same steps as the tested ones, so the wait in Open
    // affects both alike.
    const auto countdownAfter = [&](double secondsAgo) {
        StartEmergency(secondsAgo);
        Open("Emergency");
        const std::string label = shown();
        Do("tap UIEmergencyPopup/CloseButton");
        return label;
    };
    const std::string justBegun = countdownAfter(0), tenMinutesIn = countdownAfter(600);
    const Kestrix::DateTime today = Saved::instance->CurrentDateTime;
    // Distances in seconds by which the clock is set back, from a day to a date before 1970.
    const struct {
        const char* name;
        double secondsBack;
    } cases[] = {
        {"a day", 86400},
        {"three years", 3 * 365.25 * 86400},
        {"to 1970", (today - Kestrix::DateTime(1970, 1, 1)).TotalSeconds()},
        {"to 1900", (today - Kestrix::DateTime(1900, 1, 1)).TotalSeconds()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StartEmergency(0);
        const Kestrix::DateTime start = Saved::instance->CurrentDateTime;
        // The start is saved first and the clock moved afterwards, so the emergency seems to begin
        // in the future.
        Saved::instance->CurrentDateTime = start.AddSeconds(-c.secondsBack);
        Open("Emergency");
        EXPECT_EQ(shown(), justBegun);
        Do("wait 3");
        // The labels are compared as text. With two digits in each place this follows the time:
        // 59M : 55S sorts before 59M : 58S.
        EXPECT_LT(shown(), justBegun) << "it counts down, never up and never below zero";
        EXPECT_EQ(Get<UIEmergencyPopup>()->emergencyList[0]->currentState, UIEmergency::EmergencyState::PLAY);
        // A claim must pay nothing here, so the purse stays at 500.
        Do("tap UIEmergencyPopup/Entry0/ClaimSprite; tap UIEmergencyPopup/CloseButton");
        EXPECT_EQ(Saved::TotalCash(), 500);

        // Put right again, ten minutes after the start.
        Saved::instance->CurrentDateTime = start.AddSeconds(600);
        Open("Emergency");
        EXPECT_EQ(shown(), tenMinutesIn);
        Do("tap UIEmergencyPopup/CloseButton");
        // The next round must begin from the true date again.
        Saved::instance->CurrentDateTime = today;
    }
}

TEST_F(Lobby, AWantedZombiePaysOnceAndTheBoardMovesOn) {
    EXPECT_FALSE(HasBadge("WantedNew"));
    // These two are caught and waiting for their reward. Stage progress plays no part; the state
    // is written straight into the save.
    for (const int id : {101, 114}) Monster(id).SetWantedType(CollectionType::CHECK);
    // As a restore would, behind the board's back.
    Monster(100).SetWantedType(CollectionType::CLAIM);
    Reopen();
    EXPECT_TRUE(HasBadge("WantedNew"));
    Open("Wanted");
    // The board opens on the first zombie whose reward can be claimed: 100 is already paid, so
    // that is 101.
    EXPECT_EQ(Get<UICollection>()->currentSelectedMonsterID, 101);
    // Gold is written in gold and jewels in green, so the colour says which purse the claim fills.
    const struct {
        int id;
        const char* color;
    } rewards[] = {{101, "FEDD03"}, {104, "42EB55"}, {140, "42EB55"}};
    for (const auto& [id, color] : rewards) {
        // The reward label is looked up inside its own slot, since each slot has a label of that
        // name.
        const Ref<Object> label =
            Get<UICollection>()->GetObject()->Find(fmt::format("Slot{}", id))->Find("RewardLabel");
        EXPECT_EQ(label->GetComponent<Label>()->Text(), fmt::format("[{}]{}[-]", color, Monster(id).RewardValue));
    }

    // 100 is already paid, 102 has not been caught and 101 is tapped twice, so of four taps only
    // one may pay.
    for (const int id : {100, 102, 101, 101}) Do("tap UICollection/Slot{}/ClaimSprite", id);
    const int gold = 10000 + Monster(101).RewardValue;
    EXPECT_EQ(Saved::TotalGold(), gold);
    Do("wait 3; expect UIMainScene/Gold {}", gold);
    // With 101 paid, the board moves on to the next claimable zombie, 114.
    EXPECT_EQ(Get<UICollection>()->currentSelectedMonsterID, 114);
    Do("tap UICollection/Slot114/ClaimSprite");
    EXPECT_FALSE(HasBadge("WantedNew"));

    StartAgain();
    EXPECT_EQ(Monster(114).WantedType(), CollectionType::CLAIM);
}

TEST_F(Lobby, AchievementTiersArePaidOneATap) {
    // 600 kills pass the first goal of 100 and also the second, but not the third.
    Do("set TotalZombieKill 600");
    Reopen();
    EXPECT_TRUE(HasBadge("AchieveNew"));
    Open("Achieve");
    Do("expect UIAchievePopup/Row1000/AchieveGoalLabel 600/100");
    // The first tap adds 2000 to the starting 10000 gold, the second adds 50 gems to 500, and the
    // third finds no tier left to pay.
    const struct { int gold, cash; } afterTaps[] = {{12000, 500}, {12000, 550}, {12000, 550}};
    for (const auto& expected : afterTaps) {
        Do("tap UIAchievePopup/Row1000/AchieveClaimSprite; wait 1.5");
        Do("expect UIMainScene/Gold {}; expect UIMainScene/Cash {}", expected.gold, expected.cash);
    }
    EXPECT_FALSE(HasBadge("AchieveNew"));

    StartAgain();
    // Enough for all the tiers. Those already paid were saved, so the two taps below go on from
    // the third.
    Do("set TotalZombieKill 9000");
    Open("Achieve");
    for (int tap = 0; tap < 2; ++tap) Do("tap UIAchievePopup/Row1000/AchieveClaimSprite");
    // The count is capped at the last goal, so 9000 kills read 2000/2000.
    Do("expect UIAchievePopup/Row1000/AchieveGoalLabel 2000/2000");
    EXPECT_EQ(Saved::TotalBrain(), 60);
}

TEST_F(Lobby, TheWheelStopsOnThePrizeThatItPays) {
    constexpr int kSpins = 25;
    // A spin costs 10 brains, so this pays for 25 spins and leaves 9, one short of another.
    Saved::SetTotalBrain(10 * kSpins + 9);
    Open("Gacha");
    const auto gacha = Get<UIGacha>();
    const auto wheel = gacha->GetComponentInChildren<LuckyWheelComponent>();
    std::set<int> won;
    for (int spin = 0; spin < kSpins; ++spin) {
        // Taken around the tap alone, since the prize is booked when the spin starts and not when
        // the wheel stops.
        const int gold = Saved::TotalGold();
        Do("tap UIGacha/SpinButton");
        const int paid = Saved::TotalGold() - gold;
        ASSERT_TRUE(WaitUntil([&] { return !wheel->spin; }, 7));
        won.insert(wheel->indexNum);

        const auto slices = wheel->contents->Children();
        // The slice on top is the one whose up direction has the greatest height.
        const auto top = std::ranges::max(slices, {}, [](const Ref<Object>& slice) { return slice->Up().y; });
        // The winning slice may lean at most 12.6 degrees from the vertical, so a stop near its
        // edge fails.
        EXPECT_GE(top->Up().y, std::cos(12.6f * kDegToRad));
        const GachaData prize = top->GetComponent<WheelContent>()->gacha;
        EXPECT_EQ(prize.ID, gacha->currentGachaData.ID);
        const bool chest = prize.Type == GachaData::GACHATYPE::BOX;
        // A chest adds no gold at the tap, and a coin prize adds exactly its reward.
        EXPECT_EQ(paid, chest ? 0 : prize.Reward);
        // A chest needs one more tap to open before its content can be claimed.
        if (chest) Do("until UIGacha/TapArea 5; tap UIGacha/TapArea");
        Do("until UIGacha/ClaimButton 5; wait 0.3");
        if (!chest) Do("expect UIGacha/GachaValueLabel +{}", prize.Reward);
        Do("tap UIGacha/ClaimButton; expect UIMainScene/Gold {}", Saved::TotalGold());
    }
    // Ties the wheel to the places it may stop on: over these spins each of the five must come up
    // and no other.
    EXPECT_EQ(won, (std::set{0, 2, 3, 4, 6}));

    Do("tap UIGacha/SpinButton; wait 0.6; expect UIMessagePopup/MessageLabel \"not enough brains !\"");
    // The refused spin must not take the 9 brains that are left.
    EXPECT_EQ(Saved::TotalBrain(), 9);
    Answer("Ok");
    // A refresh costs 10 gems, so 19 pay for one and the second tap is refused at 9.
    Do("set TotalCash 19; tap UIGacha/RefreshButton; tap UIGacha/RefreshButton");
    EXPECT_EQ(Saved::TotalCash(), 9);
}

TEST_F(Lobby, NothingButTheWheelMovesWhileItSpins) {
    // Exactly one spin's worth of brains, so that the effect on the table has to stay off
    // afterwards.
    Do("set TotalBrain 10; set TotalCash 100");
    Open("Gacha");
    const auto gacha = Get<UIGacha>();
    EXPECT_TRUE(gacha->tableEffect->IsActive());
    Do("tap UIGacha/SpinButton; wait 0.5");
    EXPECT_FALSE(gacha->tableEffect->IsActive());
    // The spin covers the screen, so these come from a second finger.
    gacha->OnBackClick();
    gacha->OnRefreshClick();
    EXPECT_TRUE(GUIManager::instance->IsOpen("UIGacha"));
    // An unchanged purse shows that the refresh was ignored and not just hidden.
    EXPECT_EQ(Saved::TotalCash(), 100);
    ASSERT_TRUE(WaitUntil([&] { return !gacha->GetComponentInChildren<LuckyWheelComponent>()->spin; }, 7));
    // The prize is random, and a chest needs its extra tap.
    if (gacha->currentGachaData.Type == GachaData::GACHATYPE::BOX) Do("until UIGacha/TapArea 5; tap UIGacha/TapArea");
    Do("until UIGacha/ClaimButton 5; wait 0.3; tap UIGacha/ClaimButton; wait 0.5");
    EXPECT_EQ(Saved::TotalBrain(), 0);
    EXPECT_FALSE(gacha->tableEffect->IsActive()) << "there is nothing left to spin with";
    Do("tap UIGacha/BackButton; until UIMainLobby 1");
}

TEST_F(Lobby, ChestsArePaidForOnceAndClaimedAfterTheLastIsOpen) {
    // Exactly the price of the offer, so that a second payment cannot go through.
    Do("set TotalCash 160");
    Open("Treasure");
    const auto popup = Get<UITreasurePopup>();
    // Two fingers can queue the question twice.
    popup->GetPart("Golden3")->GetComponent<UIShopSlot>()->OnPurchaseButton();
    Do("call Golden3 OnPurchaseButton");
    Answer("Yes");
    // The second question is answered with an empty purse. It must end in the message and not in a
    // second set of chests or a debt.
    Answer("Yes");
    Do("wait 0.6; expect UIMessagePopup/MessageLabel \"Not enough gems !\"");
    Answer("Ok");
    EXPECT_EQ(Saved::TotalCash(), 0);
    Do("expect UIMainScene/Cash 0");
    // Chests that are paid for but not yet claimed keep the popup from being closed.
    EXPECT_FALSE(Execute("tap UITreasurePopup/CloseButton").ok);

    const auto chests = popup->boxObject->GetComponentsInChildren<TreasureBox>();
    ASSERT_EQ(chests.size(), 3u);
    const int xs[] = {290, 640, 990};
    for (size_t i = 0; i < chests.size(); ++i) {
        // Checked before each tap, including the last, so the claim may appear only once all three
        // are open.
        EXPECT_FALSE(popup->GetPart("ClaimButton")->IsActive());
        EXPECT_TRUE(chests[i]->GetPart("TapHint")->IsActive()) << "a closed chest asks for its tap";
        Do("tap {} 400; wait 1.5", xs[i]);
        EXPECT_FALSE(chests[i]->GetPart("TapHint")->IsActive()) << i;
    }
    Do("tap UITreasurePopup/ClaimButton; wait 0.5; expect UIMainScene/Cash 0; tap UITreasurePopup/CloseButton");
    EXPECT_EQ(popup->boxObject->ChildCount(), 0);
}

TEST_F(Lobby, AChestOfferShownWholeShowsItsPriceAndMarks) {
    Open("Treasure");
    const auto popup = Get<UITreasurePopup>();
    for (const char* offer : {"Silver1", "Golden3"}) {
        const auto slot = popup->GetPart(offer)->GetComponent<UIShopSlot>();
        // The slot is filled from the first monster in the table; the checks below hold whichever
        // one that is.
        slot->Set(MonsterDataSettings::instance->DicMonsterData.begin()->second);
        for (const char* part : {"FreeSprite", "ItemSprite", "ButtonSprite", "WatchSprite", "PriceSprite", "PriceLabel",
                                 "NameLabel", "DescLabel"}) {
            EXPECT_TRUE(slot->GetPart(part)->IsActive()) << offer << "/" << part;
        }
        // The label is compared with the slot's own price, so a change to the offers does not
        // break the test.
        EXPECT_EQ(slot->GetLabel("PriceLabel")->Text(), std::to_string(slot->price)) << offer;
    }
}

TEST_F(Lobby, AChestsPriceLeavesThePurseAtOnceAndTheGoldItHoldsComesInAtTheClaim) {
    // Every bat at its last level, so that the chest pays out gold.
    for (auto& [id, bat] : PlayerDataSettings::instance->DicBatData) {
        bat.Locked = false;
        bat.SetOwned(1);
        // The number of entries in the level table serves as the last level.
        bat.SetCurrentSkillLevel(static_cast<int>(bat.DicSkillParameters.size()));
    }
    Open("Treasure");
    Do("tap UITreasurePopup/Silver1/ButtonSprite");
    Answer("Yes");
    // 10000 less the price of 1500. The bar must not yet show what the chest holds.
    Do("expect UIMainScene/Gold 8500");
    // The gold is already in the save at the purchase, before the chest is opened, and only the
    // bar holds it back until the claim.
    ASSERT_GT(Saved::TotalGold(), 8500) << "the chest holds gold";
    // Opening the chest is not enough to move the bar.
    Do("wait 1; tap 640 400; wait 1.5; expect UIMainScene/Gold 8500");
    Do("until UITreasurePopup/ClaimButton 3; tap UITreasurePopup/ClaimButton; wait 0.5");
    Do("expect UIMainScene/Gold {}", Saved::TotalGold());
}

TEST_F(Lobby, ASpinAndAChestSurviveARelaunch) {
    // Multiplying by ownership makes a bat that is not owned count as 0, whatever level it
    // carries.
    const auto belongings = [] {
        std::vector<int> all{Saved::TotalGold(), Saved::TotalCash(), Saved::TotalBrain()};
        for (auto& [id, bat] : PlayerDataSettings::instance->DicBatData)
            all.push_back(bat.Owned() * bat.CurrentSkillLevel());
        return all;
    };
    const auto expectKept = [&](const std::vector<int>& before) {
        const auto after = belongings();
        // If nothing had changed, the comparison after the relaunch would prove nothing.
        EXPECT_NE(after, before);
        StartAgain();
        EXPECT_EQ(belongings(), after);
    };
    auto before = belongings();
    Open("Gacha");
    // Long enough for the wheel to stop, but the prize is never claimed on the screen.
    Do("tap UIGacha/SpinButton; wait 8");
    expectKept(before);

    before = belongings();
    Open("Treasure");
    Do("tap UITreasurePopup/Golden1/ButtonSprite");
    Answer("Yes");
    // The chest is paid for and left shut when the game is relaunched.
    Wait(2);
    expectKept(before);
}

TEST_F(Lobby, ASpinQuitAsItStartsKeepsItsPrize) {
    // One sum for all bats, so a new bat and a level gained by an owned one both raise it.
    const auto batLevels = [] {
        int levels = 0;
        for (auto& [id, bat] : PlayerDataSettings::instance->DicBatData)
            levels += bat.Owned() * bat.CurrentSkillLevel();
        return levels;
    };
    std::set<GachaData::GACHATYPE> kinds;
    // Goes on until both kinds of prize have come up, with twelve spins as the limit.
    for (int spin = 0; spin < 12 && kinds.size() < 2; ++spin) {
        SCOPED_TRACE(spin);
        Do("set TotalBrain 10");
        Open("Gacha");
        // Read before the tap, because the prize is booked by it.
        const int gold = Saved::TotalGold(), levels = batLevels();
        // A relaunch starts the random source afresh; move it on so that the spins draw different prizes.
        for (int draw = 0; draw < spin; ++draw) Random::Range(0, 8);
        Do("tap UIGacha/SpinButton");
        // The drawn prize is known as soon as the spin starts, so the test can tell what to look
        // for after the relaunch.
        const GachaData prize = Get<UIGacha>()->GetComponentInChildren<LuckyWheelComponent>()->DrawnPrize();
        kinds.insert(prize.Type);
        // Quits while the wheel is still turning.
        StartAgain();
        EXPECT_EQ(Saved::TotalBrain(), 0);
        // A coin prize can be checked to the exact amount, while what a chest gives has to be told
        // from the bats or the gold.
        if (prize.Type == GachaData::GACHATYPE::COIN) {
            EXPECT_EQ(Saved::TotalGold(), gold + prize.Reward);
        } else {
            // A chest gives a bat or a level of one, or the bat's price when it has no level left to give.
            EXPECT_TRUE(batLevels() > levels || Saved::TotalGold() > gold) << "the chest was paid for and lost";
        }
    }
    EXPECT_EQ(kinds.size(), 2u) << "both a coin and a chest prize should have come up";
}

TEST_F(Lobby, OptionsAreKeptAndABackupComesBack) {
    // A tap on the slider lands in its middle and sets the volume to half. The tap on French must
    // leave the language as it was.
    Do("tap UIMainScene/OptionButton; wait 0.5; tap UIOption/BGMSlider; tap UIOption/French");
    EXPECT_EQ(Saved::CurrentLanguage(), static_cast<int>(SystemLanguage::English));
    // The reset is confirmed here, yet the text shared below must still give 77 kills.
    Do("set TotalZombieKill 77; tap UIOption/ResetButton");
    Answer("Ok");
    Do("tap UIOption/BackupButton");
    Answer("Yes");
    Answer("Ok");
    Do("tap UIOption/Japanese; tap UIOption/ShareButton");
    // The headless device keeps the shared text on a clipboard that can be read. It must be in
    // Japanese, the language chosen just before.
    EXPECT_NE(static_cast<HeadlessDevice&>(Services::Machine()).clipboard.find("77体"), std::string::npos);
    StartAgain();
    // The small tolerance allows for where exactly on the slider the tap falls.
    EXPECT_NEAR(SoundManager::instance->AudioBGMVolume(), 0.5f, 0.02f);
    Do("expect UIMainLobby/PlayButton/Label プレイ");

    // The gold is spoiled after the backup was made, so only the backup can bring back the 10000.
    Do("set TotalGold 1; tap UIMainScene/OptionButton; wait 0.5; tap UIOption/RestoreButton");
    Answer("Yes");
    Answer("Ok");
    StartAgain();
    Do("expect UIMainScene/Gold 10000");
}

TEST_F(Lobby, AnEmergencyIsStartedWonAndClaimed) {
    Open("Emergency");
    Do("tap UIEmergencyPopup/Entry0; wait 1; tap UISelectLevel/Play; until StartGame");
    // Starting the stage from the entry starts the hour; "0" would mean that no emergency is
    // running.
    EXPECT_NE(Saved::EmergencyLeftTime(), "0");
    MainRoot::instance->OnActiveMainGameEventChanged(GameReason::Success);
    // The results screen closes by itself after a won emergency, which is why the wait is long.
    Do("until UIEmergencyPopup/Entry0/ClaimSprite 20");
    const int cash = Saved::TotalCash();
    Do("tap UIEmergencyPopup/Entry0/ClaimSprite");
    // The reward is checked after a relaunch, so it must have been saved and not just shown.
    StartAgain();
    EXPECT_EQ(Saved::TotalCash(), cash + 20);
}

TEST_F(Lobby, ThePauseMenuLeadsBackToWhereTheRunWasChosen) {
    // Each way out names the widget that proves the arrival. Only the runs in the dungeon end its
    // progress, so for the others the saved wave has to stay at 3.
    const struct {
        int stage;
        const char *button, *then;
        int dungeonWave;
    } cases[] = {
        {100, "Restart", "UISelectLevel", 3},
        {100, "Quit", "UIMainLobby/PlayButton", 3},
        {2000, "Restart", "UIEmergencyPopup/CloseButton", 3},
        {20000, "Restart", "UIMainDungeon", 0},
        {20000, "Quit", "UIMainLobby/PlayButton", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("{} {}", c.button, c.stage));
        // The dungeon's progress is written after the run has begun, so that starting the stage
        // cannot change it.
        Do("stage {}; until StartGame; set CurrentDungeonID 20000; set CurrentDungeonWave 3", c.stage);
        Do("tap UIMainGame/PauseButton; wait 0.5; tap UIMainMenu/{}Button; until {} 3", c.button, c.then);
        StartAgain();
        EXPECT_EQ(Saved::CurrentDungeonWave(), c.dungeonWave);
    }
}

TEST_F(Lobby, NoOrderOfTapsOverdrawsThePurseOrBlocksInput) {
    Do("set TotalCash 300; set TotalBrain 45; set TotalZombieKill 600");
    // The stages and the shop have tests of their own, and a restore would fill the purse again.
    RandomTaps taps(
        *this, {"UIMainLobby/PlayButton", "MapButton", "UndergroundButton", "PvpButton", "ShopButton", "CharButton",
                "UIMainLobby/BackButton", "Entry0", "UIMainScene", "TrophiesButton", "ScoresButton"});
    // After each tap the smallest of the three purses must not be negative, so a single overdraft
    // stops the test and names the tap.
    for (int tap = 0; tap < 1000; ++tap) {
        ASSERT_TRUE(taps.Next()) << "input is blocked after tap " << tap;
        ASSERT_GE(std::min({Saved::TotalGold(), Saved::TotalCash(), Saved::TotalBrain()}), 0) << tap;
    }
    // Shows that the taps did reach the shops: the brains end below the price of one spin and the
    // gems well below the 300 they began with.
    EXPECT_LT(Saved::TotalBrain(), 10);
    EXPECT_LT(Saved::TotalCash(), 60);
}

/// The games service keeps its standings in a folder on a drive that is not there until the test makes it.
struct AbsentDrive {
    TempFolder drive;
    // Only the temporary folder itself exists; "unplugged" inside it does not, so the service
    // finds no place for its standings.
    std::string CloudFolder() const { return (drive.Path() / "unplugged" / "cloud").string(); }
};

// AbsentDrive must stay the first base. Bases are built in the order listed, and the argument for
// GameTest calls CloudFolder, which needs the temporary folder to be there.
class GamesService : public AbsentDrive, public GameTest {
protected:
    GamesService() : GameTest({.scene = "QuickStart", .settings = {{"CloudFolder", CloudFolder()}}}) {
        Do("set TutorialNumber -1; tap UIStartMenu/StoryMode; tap UIMainLobby/AchieveButton; wait 1");
    }
    // An open list is a root object of the scene named "List", so counting these shows both
    // missing and doubled ones.
    static int OpenLists() {
        return static_cast<int>(
            std::ranges::count_if(Scene::Get().Roots(), [](const auto& root) { return root->Name() == "List"; }));
    }
};

TEST_F(GamesService, AButtonTappedWhileSignedOutShowsItsListOnceTheSignInWorks) {
    // Two taps on the same button while signed out must lead to one waiting list and not two.
    Do("tap UIAchievePopup/ScoresButton; wait 0.5; tap UIAchievePopup/ScoresButton; wait 0.5");
    EXPECT_EQ(OpenLists(), 0);
    // Makes the drive appear but not the cloud folder in it.
    std::filesystem::create_directory(drive.Path() / "unplugged");
    // This tap makes the sign-in work, so it brings up its own list and the one that was waiting.
    Do("tap UIAchievePopup/TrophiesButton; wait 0.5");
    EXPECT_EQ(OpenLists(), 2) << "the scores, which waited, and the trophies, each once";
}

}  // namespace
