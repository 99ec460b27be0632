#pragma once

#include "data/main_root.h"
#include "data/state/records.h"
#include "data/tables/level_design_data.h"
#include "engine/core/ordered_map.h"
#include "stagerun/stage_ids.h"

/// One stage of the catalogue.
struct StageInformation {
    const LevelDesignData& Design() const;
    StageProgress& Progress() const;

    int LevelDesignMapID = 0;
};

/// The catalogue of stages and the player's place in it: which to try next, which is selected and which is being
/// played. It also records a clear, with what that unlocks and the experience that it brings.
class StageManager : public Singleton<StageManager> {
public:
    enum class NationType { None, London, Newyork, Paris, TotalCount };
    using ClearType = StageClearType;

    void InitStageSetting();

    /// The design of the stage being played; a blank one before the first.
    static const LevelDesignData& CurrentDesign();
    /// Bonus stages and dungeons are played underground, without the car and the active skills.
    static bool IsUnderground();
    static bool GetNationPlayable(NationType nation) { return nation == NationType::London; }

    /// Null if there is none. The catalogue's entries never move.
    const StageInformation* GetStageInfo(int stage_id) const { return dicStageInfo.Find(stage_id); }
    const StageInformation* GetStageInfo(int nationIndex, int stageIndex) const;
    const StageInformation* GetNextStageInfo(const StageInformation* currentStageInfo) const;

    /// Works out the stage to try next, and opens it.
    void FindTryStage();
    /// Selects the stage last played, or else the one to try.
    void SetSelectStage();
    /// These make it the current stage; the loading screen then has it loaded.
    void StartStage(int stageID);
    void StartDungeonStage(int stageID);
    void ClearStage(int stageID, int starCount, int highScore);

    /// The stage after the one being played, the one being played, and the one to try next; each may be null.
    const StageInformation* NextStageInfo() const { return nextStageInfo; }
    const StageInformation* CurrentStageInfo() const { return currentPlayStageInfo; }
    const StageInformation* TryStageInfo() const { return tryStageInfo; }

    const StageInformation* nextStageInfo = nullptr;
    const StageInformation* currentPlayStageInfo = nullptr;
    const StageInformation* tryStageInfo = nullptr;
    /// The furthest stage of the story that has been cleared.
    const StageInformation* lastCleardStageInfo = nullptr;
    /// The wave design of the selected stage; 0 for none.
    int InfiniteDesignLevelID = 0;
    int selectedStage = 0;
    int selectedNation = 0;
    /// The stage whose progress was last set to Try in this run; -1 until one is. The record keeps it.
    static inline int& TryProgressStageID = StageProgress::LastTriedStageID;
    /// The story's stages, by nation.
    std::array<std::vector<const StageInformation*>, static_cast<size_t>(NationType::TotalCount)> stageInfoList;
    OrderedMap<int, StageInformation> dicStageInfo;

private:
    void OnSceneEventChanged(SceneReason reason);
    /// Once a launch, when the lobby first opens.
    void LoadStageSetting();
    void FindLastClearedStage();
    /// Keeps the stage as the last cleared one if it is further along the story.
    void SetLastClearedStage(const StageInformation* stageInfo);
    void SetStageInfo(int stageID, int starCount, int highScore);

    bool loaded = false;
};
