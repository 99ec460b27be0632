// The command "campaign": the bot plays stage after stage on what it earns, to show how the game is balanced.

#include "data/state/client_data_settings.h"
#include "data/tables/baseball_data_settings.h"
#include "data/tables/level_design_data_settings.h"
#include "data/tables/mission_data_settings.h"
#include "data/tables/pet_data_settings.h"
#include "data/tables/player_data_settings.h"
#include "drive/bot.h"
#include "drive/command.h"
#include "drive/driver.h"
#include "drive/shopper.h"
#include "drive/widgets.h"
#include "engine/core/clock.h"
#include "presentation/ui/gui_manager.h"
#include "screens/lobby/ui_emergency.h"
#include "screens/lobby/ui_emergency_popup.h"
#include "stagerun/game_play_system.h"
#include "stagerun/player_manager.h"
#include "stagerun/skill_manager.h"
#include "stagerun/stage_ids.h"
#include "stagerun/stage_manager.h"

namespace {

constexpr int kMostAttempts = 8;
constexpr float kLongestStageSeconds = 300, kLongestMenuSeconds = 60, kDrawerSeconds = 0.5f;
constexpr int kMostRoadPulls = 20;
/// The balls that it takes along, best first.
constexpr const char* kFavouriteBalls[] = {"BaseballSplit", "BaseballFire", "BaseballPenetration", "BaseballIce"};

void Run(Driver& driver, const std::string& line) {
    if (const auto answer = driver.Execute(line); !answer.ok) Fail("{}", answer.json);
}

/// Taps whichever of these is on offer until `done`.
void TapThrough(Driver& driver, std::initializer_list<const char*> widgets, const std::function<bool()>& done) {
    const double end = Clock::UnscaledTime() + kLongestMenuSeconds;
    while (!done()) {
        if (Clock::UnscaledTime() > end) Fail("stuck: {}", driver.Execute("dump stage game screens").json);
        std::ranges::any_of(widgets,
                            [&](const char* widget) { return driver.Execute(fmt::format("tap {}", widget)).ok; });
        driver.Wait(0.5f);
    }
}

bool IsOpen(GUIPrefabName screen) {
    return GUIManager::instance->IsOpen(screen);
}

bool IsOnOffer(std::string_view widget) {
    const auto found = FindWidget(widget);
    return found && found->tappable;
}

/// The best balls that it owns, as many as the pitcher has slots for besides the plain one's.
std::vector<std::string> FavouriteBalls() {
    std::vector<std::string> balls;
    for (const char* kind : kFavouriteBalls) {
        const BaseballData& row = BaseballDataSettings::instance->DicBaseballData[kind];
        if (row.Owned() == 1 && !row.Locked && std::ssize(balls) + 1 < ClientDataSettings::instance->PlayerSlotCount)
            balls.emplace_back(kind);
    }
    return balls;
}

std::string BallIn(int slot) {
    const EquipSkillData* equipped = SkillManager::instance->Find(slot);
    return equipped ? equipped->BaseballTypeName : "";
}

/// Fills the level popup's slots by touch: a slot opens the drawer, and a ball there goes into it (a ball in another
/// slot comes out of that one first).
void PickBalls(Driver& driver) {
    int slot = SkillSlot::kDefaultBall;
    for (const std::string& kind : FavouriteBalls()) {
        if (BallIn(++slot) == kind) continue;
        Run(driver, fmt::format("tap UISelectLevel/Slot{}", slot));
        driver.Wait(kDrawerSeconds);
        for (int tap = 0; tap < 2 && BallIn(slot) != kind; ++tap) {
            Run(driver, fmt::format("tap UISelectLevel/Grid/{}", kind));
            driver.Wait(kDrawerSeconds);
        }
        if (BallIn(slot) != kind) Fail("{} did not go into slot {}", kind, slot);
    }
    if (IsOnOffer("UISelectLevel/CloseDrawer")) Run(driver, "tap UISelectLevel/CloseDrawer");
    driver.Wait(kDrawerSeconds);
}

/// The level popup is up: its slots are filled, and its play button leaves the lobby.
void Play(Driver& driver) {
    PickBalls(driver);
    TapThrough(driver, {"UISelectLevel/Play"}, [] { return MainRoot::CurrentScene() != SceneReason::MainLobbyScene; });
}

/// From the lobby to a story stage as a player goes: the map, the stage's node (the road is pulled along until it
/// shows), the level popup's slots and its play button.
void StartStory(Driver& driver, int stage) {
    TapThrough(driver, {"UIMainLobby/PlayButton"}, [] { return IsOpen(GUIPrefabName::UISelectStage); });
    const int index = LevelDesignDataSettings::instance->DicLevelDesignData[stage].StageIndex;
    const std::string node = fmt::format("UISelectStage/Stage{}", index);
    for (int pull = 0; pull < kMostRoadPulls && !IsOnOffer(node); ++pull) {
        int shown = 0;
        for (const WidgetReport& widget : UISystem::Get().VisibleWidgets()) {
            int number = 0;
            const auto at = widget.path.rfind("/Stage");
            if (widget.tappable && at != std::string::npos && Parse(widget.path.substr(at + 6), number)) shown = number;
        }
        const float width = static_cast<float>(driver.Options().size.x), y = driver.Options().size.y * 0.6f;
        const float from = width * (shown < index ? 0.75f : 0.25f), to = width - from;
        Run(driver, fmt::format("drag {} {} {} {} 0.5", from, y, to, y));
        driver.Wait(1);
    }
    TapThrough(driver, {node.c_str()}, [] { return IsOnOffer("UISelectLevel/Play"); });
    Play(driver);
}

/// The emergency's list, its live entry and the level popup. From a fresh save the entry is on offer; a lost
/// attempt leaves its hour running, when it can still be played.
void StartEmergency(Driver& driver) {
    TapThrough(driver, {"UIMainLobby/EmergencyButton"}, [] { return IsOpen(GUIPrefabName::UIEmergencyPopup); });
    TapThrough(driver, {"UIEmergencyPopup/Entry0"}, [] { return IsOnOffer("UISelectLevel/Play"); });
    Play(driver);
}

/// Down to the basement, the dungeon's play button and the level popup. A dungeon opens when the one before it is
/// cleared.
void StartDungeon(Driver& driver, int stage) {
    TapThrough(driver, {"UIMainLobby/UndergroundButton"}, [] { return IsOpen(GUIPrefabName::UIMainDungeon); });
    const std::string play = fmt::format("UIMainDungeon/Play{}", stage - StageID::kFirstDungeon);
    TapThrough(driver, {play.c_str()}, [] { return IsOnOffer("UISelectLevel/Play"); });
    Play(driver);
}

/// A won emergency comes back to its list, where its reward is claimed (which puts the entry on offer again).
void ClaimEmergency(Driver& driver) {
    if (!IsOpen(GUIPrefabName::UIEmergencyPopup)) return;
    const auto& entries = GUIManager::instance->GetGameUI<UIEmergencyPopup>()->emergencyList;
    if (entries.empty() || entries[0]->currentState != UIEmergency::EmergencyState::CLEAR) return;
    Run(driver, "tap UIEmergencyPopup/Entry0/ClaimSprite");
    driver.Wait(1);
    if (entries[0]->currentState == UIEmergency::EmergencyState::CLEAR) Fail("the emergency's reward was not claimed");
}

void LeaveResult(Driver& driver) {
    TapThrough(
        driver,
        {"UIResult/TapArea", "UIResult/TreasureClaimButton", "UIResult/SuccessQuitButton", "UIResult/FailedQuitButton",
         "UIMainDungeonReward/CollectRewardButton", "UIMainDungeonReward/TapArea", "UIMainDungeonReward/Claim"},
        [] {
            return MainRoot::CurrentScene() == SceneReason::MainLobbyScene &&
                   !IsOpen(GUIPrefabName::UIMainDungeonReward);
        });
    driver.Wait(2);
    ClaimEmergency(driver);
    TapThrough(driver, {"UIEmergencyPopup/CloseButton", "UIMainDungeon/Back", "UISelectLevel/CloseButton"},
               [] { return IsOnOffer("UIMainLobby/CharButton"); });
}

/// One attempt, through all of a dungeon's waves.
Json Attempt(Driver& driver, int stage, float slop) {
    if (stage >= StageID::kFirstStory && stage < StageID::kStoryEnd) {
        StartStory(driver, stage);
    } else if (StageID::IsEmergency(stage)) {
        StartEmergency(driver);
    } else if (StageID::IsDungeon(stage)) {
        StartDungeon(driver, stage);
    } else {
        Fail("the campaign has no way to stage {}", stage);
    }
    Bot bot(driver, slop, driver.Options().seed + Clock::Ticks());
    Bot::Outcome outcome;
    while ((outcome = bot.Play(kLongestStageSeconds)) == Bot::Outcome::WaveCleared) {
        // Between waves: continue, and the level popup once more.
        TapThrough(driver, {"UIMainDungeonReward/ContinueButton"}, [] { return IsOnOffer("UISelectLevel/Play"); });
        PickBalls(driver);
        TapThrough(driver, {"UISelectLevel/Play"}, [] { return MainRoot::CurrentGame() == GameReason::StartWave; });
    }
    if (outcome == Bot::Outcome::TimedOut) Fail("stage {} hangs: {}", stage, driver.Execute("dump game zombies").json);

    const bool won = outcome == Bot::Outcome::Success;
    Json row{{"stage", stage},
             {"won", won},
             {"seconds", RoundToInt(GamePlaySystem::instance->PlayGameSecond())},
             {"stars", won ? ClientDataSettings::instance->ResultStar : 0},
             {"score", ClientDataSettings::instance->ResultScore},
             {"health", RoundToInt(100 * PlayerManager::instance->GetPlayerHealth() /
                                   PlayerManager::instance->GetPlayerMaxHealth())},
             {"level", fmt::format("{} {}", ClientDataSettings::CurrentPlayerID(),
                                   PlayerDataSettings::CurrentPlayer().CurrentLevel())},
             {"bat", fmt::format("{} {}", ClientDataSettings::CurrentBatID(),
                                 PlayerDataSettings::CurrentBat().CurrentSkillLevel())}};
    for (const MissionDesignData& mission : StageManager::CurrentDesign().MissionDesignList) {
        row["missions"].push_back(
            {MissionDataSettings::instance->GetMissionValue(mission.MissionID, mission.Target), mission.Condition});
    }
    LeaveResult(driver);
    row["gold"] = ClientDataSettings::TotalGold();
    row["cash"] = ClientDataSettings::TotalCash();
    row["pet"] = fmt::format("{} {}", ClientDataSettings::CurrentPetID(), PetDataSettings::CurrentPet().CurrentLevel());
    return row;
}

const Command kCampaign("campaign", [](Driver& driver, Words& words, Json& answer) {
    const float slop = words.Next<float>() / 1000;
    const int first = words.Next<int>(), last = words.NextOr(first);
    // One purse and one plan of saving for the whole game, across the commands of a script.
    static Shopper shopper(driver);
    // A tutorial skipped by `set` has not opened the first stage, as finishing it would.
    StageManager::instance->FindTryStage();
    for (int stage = first; stage <= last; ++stage) {
        Json row, lost = Json::array();
        for (int attempt = 1; attempt <= kMostAttempts && (attempt == 1 || !row["won"]); ++attempt) {
            if (attempt > 1) lost.push_back({{"seconds", row["seconds"]}, {"health", row["health"]}});
            shopper.Visit();
            row = Attempt(driver, stage, slop);
            shopper.Earned();
            row["attempts"] = attempt;
        }
        row["lost"] = lost;
        answer["stages"].push_back(row);
    }
});

}  // namespace
