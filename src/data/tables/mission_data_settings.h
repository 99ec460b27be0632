#pragma once

#include "data/tables/data_table.h"
#include "data/tables/level_design_data.h"
#include "engine/scene/component.h"

/// The values of `MissionID`.
namespace MissionKind {
constexpr int Tutorial = 0;
constexpr int Kill = 100;
constexpr int Score = 101;
constexpr int Destroy = 102;
constexpr int Time = 103;
constexpr int SaveCitizen = 106;
}  // namespace MissionKind

struct MissionData {
    int MissionID = 0;
    std::string MissionName;
    std::string MissionSprite;
};

/// The kinds of mission, and the judge of a stage's missions. It keeps no state: every answer is worked out from the
/// run's live counters, so the judging is written beside the stage run that keeps them
/// (stagerun/mission_data_settings.cpp). An empty target means any monster or block.
class MissionDataSettings : public Singleton<MissionDataSettings> {
public:
    int GetMissionValue(int missionID, const std::string& target = {}) const;
    bool IsMissionClear(const MissionDesignData& mission) const;
    std::string GetMissionSprite(int missionID, const std::string& target = {}) const;

    /// One star for the clear and one for each mission met, three at most; none in a bonus stage or the tutorial.
    /// The forms without a stage judge the one being played.
    int MissionStarCount() const;
    int MissionStarCount(const LevelDesignData& stage) const;
    /// The limit of the stage's first time mission; 0 if it has none.
    float TimeMissionSec() const;
    static float TimeMissionSec(const LevelDesignData& stage);

    DataTable<int, MissionData> DicMissionData;
};
