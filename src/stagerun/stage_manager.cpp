/*
 * Builds the catalogue of stages from the level designs and works out the player's place in it
 * from the saved progress. The first visit to the lobby finds the stage to try and selects one;
 * starting a stage then sets the current design that the static queries read. `ClearStage` records
 * the result, hands out balls and experience, and finds the stage to try anew. The pointers kept
 * here all lead into `dicStageInfo`, while progress itself lives in `ClientDataSettings`.
 */
#include "stagerun/stage_manager.h"

#include "data/state/client_data_settings.h"
#include "data/tables/baseball_data_settings.h"
#include "data/tables/level_design_data_settings.h"
#include "data/tables/pet_data_settings.h"
#include "data/tables/player_data_settings.h"
#include "engine/core/current.h"
#include "engine/scene/schema.h"
#include "presentation/ui/gui_manager.h"
#include "screens/ingame/ui_result.h"
#include "stagerun/game_play_system.h"

REGISTER_COMPONENT(StageManager);

namespace {

/// Clearing the stage of this index gives the player every ball of the shop.
constexpr int kAllBallsStageIndex = 23;

// Can be called repeatedly: a ball already owned is skipped, so it is not marked as new a second
// time. A shop index of 0 or less means that the ball is not in the shop.
void UnlockShopBalls() {
    for (auto& [type, ball] : BaseballDataSettings::instance->DicBaseballData) {
        if (ball.ShopIndex <= 0 || ball.Owned() == 1) continue;
        ball.SetOwned();
        ball.SetNewball(true);
    }
}

/// True if the stage is now the one to try.
bool Open(const StageInformation* stage) {
    if (!stage) return false;
    if (stage->Progress().ClearType == StageClearType::NotClear) stage->Progress().SetClearType(StageClearType::Try);
    return stage->Progress().ClearType == StageClearType::Try;
}

/// Play leads no further than the last level but one, and the experience stops at its start: the last is bought.
void AddExperience(TeamMemberData& row, int gain) {
    int level = row.CurrentLevel();
    if (row.IsLevelMax(level)) return;
    const int topLevel = static_cast<int>(row.DicSkillParameters.size()) - 1;
    // Experience is a running total that is not reduced on a level up. With thresholds of 100 and
    // 300 for levels 1 and 2, 90 plus a gain of 50 makes 140: that passes 100 but not 300, so the
    // row ends at level 2 with 140. Exactly 100 would stay at level 1.
    int exp = row.CurrentExp() + gain;
    // A level without a threshold holds the experience at the one below.
    const bool open = row.NeedExp(level) != 0;
    while (open && level < topLevel && row.NeedExp(level) < exp) ++level;
    // At the top level the total is pinned to the threshold just passed, so the rest of the gain
    // is dropped.
    if (level == topLevel || row.NeedExp(level) == 0) exp = level > 1 ? row.NeedExp(level - 1) : row.CurrentExp();
    row.SetCurrentLevel(level);
    row.SetCurrentExp(exp);
}

}  // namespace

const LevelDesignData& StageInformation::Design() const {
    return LevelDesignDataSettings::instance->DicLevelDesignData[LevelDesignMapID];
}

// The catalogue's entries are handed out as const, yet their progress can be written through this,
// because the record is not part of the entry.
StageProgress& StageInformation::Progress() const {
    return ClientDataSettings::GetStageProgress(LevelDesignMapID);
}

const LevelDesignData& StageManager::CurrentDesign() {
    // Static, so that the reference returned before any stage has started stays valid.
    static const LevelDesignData kNone;
    return instance && instance->currentPlayStageInfo ? instance->currentPlayStageInfo->Design() : kNone;
}

bool StageManager::IsUnderground() {
    return CurrentDesign().Type == STAGETYPE::BONUS || CurrentDesign().Type == STAGETYPE::INFINITE;
}

void StageManager::InitStageSetting() {
    // The id is static and would otherwise outlive this manager with its old value.
    AtShutdown([] { TryProgressStageID = -1; });
    for (const auto& [id, design] : LevelDesignDataSettings::instance->DicLevelDesignData) {
        dicStageInfo.Add(id, {id});
        // A negative nation becomes a huge number here and fails the bound below, so one
        // comparison covers both ends.
        const auto nation = static_cast<size_t>(design.NationIndex);
        if (id < StageID::kStoryEnd && nation < stageInfoList.size()) stageInfoList[nation].push_back(GetStageInfo(id));
    }
    MainRoot::instance->ActiveSceneEventChanged.Add({this, &StageManager::OnSceneEventChanged});
}

void StageManager::OnSceneEventChanged(SceneReason reason) {
    // The flag is exchanged only when the reason is the lobby, so other scenes don't use up the
    // one load.
    if (reason == SceneReason::MainLobbyScene && !std::exchange(loaded, true)) LoadStageSetting();
}

void StageManager::LoadStageSetting() {
    FindTryStage();
    // The test is > because it looks at the stage to try: 24 comes after a cleared 23.
    // `ClearStage` looks at the cleared stage itself and uses >=.
    if (tryStageInfo && tryStageInfo->Design().StageIndex > kAllBallsStageIndex) UnlockShopBalls();
    SetSelectStage();
}

const StageInformation* StageManager::GetStageInfo(int nationIndex, int stageIndex) const {
    for (const auto& [id, stage] : dicStageInfo) {
        if (stage.Design().NationIndex == nationIndex && stage.Design().StageIndex == stageIndex) return &stage;
    }
    return nullptr;
}

const StageInformation* StageManager::GetNextStageInfo(const StageInformation* currentStageInfo) const {
    if (!currentStageInfo) return nullptr;
    const int nation = currentStageInfo->Design().NationIndex, index = currentStageInfo->Design().StageIndex;
    const StageInformation* next = nullptr;
    if (nation > 0 && nation < static_cast<int>(stageInfoList.size())) {
        // Stage indices count from 1, so the size of a nation's list is also its last index. With
        // 30 stages in nation 1, index 29 leads to stage 30 and index 30 to the first stage of
        // nation 2.
        next = index == static_cast<int>(stageInfoList[nation].size()) ? GetStageInfo(nation + 1, 1)
                                                                       : GetStageInfo(nation, index + 1);
    }
    if (!next) Log::Info("다음스테이지 없음");
    return next;
}

void StageManager::FindLastClearedStage() {
    // The saved ids may name a failed stage or an old replay, so the furthest cleared stage of the story counts.
    lastCleardStageInfo = nullptr;
    // Starts at 1, so stages listed under nation 0 never count as the last cleared one.
    for (size_t nation = 1; nation < stageInfoList.size(); ++nation) {
        for (const StageInformation* stage : stageInfoList[nation]) {
            if (stage->Progress().ClearType == ClearType::Clear) SetLastClearedStage(stage);
        }
    }
}

void StageManager::SetLastClearedStage(const StageInformation* stageInfo) {
    if (!stageInfo) return;
    if (!lastCleardStageInfo) {
        // While the tutorial number is 0 or more nothing is accepted, which leaves the pointer
        // null and makes `FindTryStage` choose the tutorial.
        if (ClientDataSettings::TutorialNumber() < 0) lastCleardStageInfo = stageInfo;
        return;
    }
    const LevelDesignData &design = stageInfo->Design(), &furthest = lastCleardStageInfo->Design();
    // The nation outweighs the index: stage 1 of nation 2 is further than stage 30 of nation 1.
    if (design.NationIndex > furthest.NationIndex ||
        (design.NationIndex == furthest.NationIndex && design.StageIndex > furthest.StageIndex))
        lastCleardStageInfo = stageInfo;
}

void StageManager::FindTryStage() {
    FindLastClearedStage();
    if (lastCleardStageInfo) {
        tryStageInfo = GetNextStageInfo(lastCleardStageInfo);
        if (!tryStageInfo) tryStageInfo = GetStageInfo(ClientDataSettings::LastPlayedStageID());
        if (!tryStageInfo) tryStageInfo = lastCleardStageInfo;
    } else {
        tryStageInfo =
            GetStageInfo(ClientDataSettings::TutorialNumber() >= 0 ? StageID::kTutorial : StageID::kFirstStory);
    }
    // `Open` also writes: it turns a stage not yet cleared into the one to try. It fails on null
    // and on a cleared stage, and only then, with the tutorial over, does the search below run.
    if (Open(tryStageInfo) || ClientDataSettings::TutorialNumber() >= 0) return;

    // The stage after the last cleared one is cleared too, or there is none: open the first gap in the story, unless
    // a stage of it is open already.
    // Either way the stage to try is the one that is open.
    const StageInformation* tried = TryProgressStageID == -1 ? nullptr : GetStageInfo(TryProgressStageID);
    if (tried && tried->LevelDesignMapID < StageID::kStoryEnd && tried->Progress().ClearType == ClearType::Try) {
        tryStageInfo = tried;
        return;
    }
    // If every stage is cleared the loop runs out, and `tryStageInfo` keeps what was chosen above.
    for (const StageInformation* stage = GetStageInfo(StageID::kFirstStory); stage; stage = GetNextStageInfo(stage)) {
        if (stage->Progress().ClearType == ClearType::Clear) continue;
        stage->Progress().SetClearType(ClearType::Try);
        tryStageInfo = stage;
        return;
    }
}

void StageManager::SetSelectStage() {
    const int lastPlayed = ClientDataSettings::LastPlayedStageID();
    // Id 0, the tutorial, counts as nothing played. A saved id that the catalogue lacks gives null
    // and so falls back to the first story stage, not to the stage to try.
    const StageInformation* stage = lastPlayed > 0 ? GetStageInfo(lastPlayed) : tryStageInfo;
    const LevelDesignData& design = (stage ? *stage : dicStageInfo.At(StageID::kFirstStory)).Design();
    selectedNation = design.NationIndex;
    selectedStage = design.ID;
    InfiniteDesignLevelID = design.InfiniteDesignID;
}

void StageManager::StartStage(int stageID) {
    // Has to come first, since `CurrentDesign` below reads this pointer.
    currentPlayStageInfo = &dicStageInfo.At(stageID);
    // Only ids 1 to 1999 are remembered, so an emergency or a dungeon doesn't displace the
    // player's place in the story.
    if (stageID > 0 && stageID < StageID::kFirstEmergency) ClientDataSettings::SetLastPlayedStageID(stageID);
    nextStageInfo = GetNextStageInfo(currentPlayStageInfo);
    InfiniteDesignLevelID = CurrentDesign().InfiniteDesignID;
    GamePlaySystem::instance->targetCameraPosition = CurrentDesign().MainCameraPosition;
}

// Leaves the last played id and `nextStageInfo` as they were.
void StageManager::StartDungeonStage(int stageID) {
    currentPlayStageInfo = &dicStageInfo.At(stageID);
    InfiniteDesignLevelID = CurrentDesign().InfiniteDesignID;
    ClientDataSettings::SetCurrentDungeonID(stageID);
    GamePlaySystem::instance->targetCameraPosition = 0;
}

void StageManager::SetStageInfo(int stageID, int starCount, int highScore) {
    StageProgress& progress = ClientDataSettings::GetStageProgress(stageID);
    progress.SetStar(starCount);
    progress.SetClearType(ClearType::Clear);
    progress.SetHighScore(highScore);
    // Reads the clear types, so it follows the write above; `ClearStage` then tests an up-to-date
    // last cleared stage.
    FindLastClearedStage();
}

void StageManager::ClearStage(int stageID, int starCount, int highScore) {
    SetStageInfo(stageID, starCount, highScore);
    if (StageID::IsDungeon(selectedStage)) {
        ClientDataSettings::SetTotalDungeonClear(ClientDataSettings::TotalDungeonClear() + 1);
        SetStageInfo(selectedStage, 0, 0);
        // Clearing 20000 opens 20001, but after 20002 comes 20003, which is no dungeon, so nothing
        // opens.
        if (StageID::IsDungeon(selectedStage + 1)) Open(GetStageInfo(selectedStage + 1));
    } else if (StageID::IsEmergency(selectedStage)) {
        ClientDataSettings::SetEmergencyLeftTime("0");
    }
    if (lastCleardStageInfo && lastCleardStageInfo->Design().StageIndex >= kAllBallsStageIndex) UnlockShopBalls();

    // Called before the gain is added, while the player's and the pet's records still hold their
    // old level and experience.
    if (const Ref<UIResult> result = GUIManager::instance->GetGameUI<UIResult>()) result->UpdateExp();
    const int gain = std::max(ClientDataSettings::instance->ResultScore, 0);
    AddExperience(PlayerDataSettings::CurrentPlayer(), gain);
    AddExperience(PetDataSettings::CurrentPet(), gain);

    // `tryStageInfo` still dates from before this clear. If it was 105, clearing 105 moves the
    // saved ids, while replaying 102 leaves them alone. `FindTryStage` must therefore stay below
    // this block.
    if (tryStageInfo && tryStageInfo->LevelDesignMapID == stageID) {
        ClientDataSettings::SetLastPlayedStageID(stageID);
        ClientDataSettings::SetLastClearedStageID(stageID);
        ClientDataSettings::SetTopClearedStageID(std::max(ClientDataSettings::TopClearedStageID(), stageID));
    }
    FindTryStage();
    // Comes last, so that the commit includes the newly opened stage.
    ClientDataSettings::SerializeJsonDataCommit();
}
