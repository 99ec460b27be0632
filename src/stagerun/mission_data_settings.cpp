/*
 * Measures missions against the play in progress and turns the cleared ones into stars.
 * GetMissionValue reads the live counters of other systems, IsMissionClear compares them with the
 * mission's condition, and MissionStarCount adds up the results. A stage passed in supplies only
 * its type and missions; the progress still comes from the current play.
 */
#include "data/tables/mission_data_settings.h"

#include "data/state/client_data_settings.h"
#include "data/tables/block_data_settings.h"
#include "data/tables/level_design_data_settings.h"
#include "data/tables/monster_data_settings.h"
#include "engine/core/parse.h"
#include "presentation/ui/gui_manager.h"
#include "screens/startup/ui_tutorial.h"
#include "stagerun/game_play_system.h"
#include "stagerun/stage_manager.h"
#include "waves/monster_manager.h"

namespace {

constexpr int kMaxStars = 3;

const LevelDesignData& StageInPlay() {
    return StageManager::CurrentDesign();
}

}  // namespace

int MissionDataSettings::GetMissionValue(int missionID, const std::string& target) const {
    switch (missionID) {
        case MissionKind::Tutorial: return GUIManager::instance->GetGameUI<UITutorial>()->GetTutorialMissionCount();
        case MissionKind::Kill: return MonsterManager::instance->GetDeadMonsterCount(target);
        case MissionKind::Destroy: return MonsterManager::instance->GetDestroyObjectCount(target);
        case MissionKind::SaveCitizen: return MonsterManager::instance->SaveCitizenCount;
        // Fractions are dropped, so with a limit of 60 the mission still counts as cleared at 60.9
        // seconds.
        case MissionKind::Time: return static_cast<int>(GamePlaySystem::instance->PlayGameSecond());
        case MissionKind::Score: return ClientDataSettings::instance->ResultScore;
        default: return 0;
    }
}

bool MissionDataSettings::IsMissionClear(const MissionDesignData& mission) const {
    const int value = GetMissionValue(mission.MissionID, mission.Target);
    switch (mission.MissionID) {
        case MissionKind::Tutorial:
        case MissionKind::Kill:
        case MissionKind::Score:
        case MissionKind::Destroy:
        case MissionKind::SaveCitizen: return value >= mission.Condition;
        // Time is a limit not to be passed, whereas the other kinds are amounts to reach.
        case MissionKind::Time: return value <= mission.Condition;
        default: return false;
    }
}

std::string MissionDataSettings::GetMissionSprite(int missionID, const std::string& target) const {
    // Without a target the mission's own picture serves; with one, the block's or monster's
    // picture does, and other kinds get an empty name.
    if (target.empty()) return DicMissionData[missionID].MissionSprite;
    if (missionID == MissionKind::Destroy) return BlockDataSettings::instance->DicBlockData[target].MissionSprite;
    if (missionID != MissionKind::Kill) return {};
    int monsterID = 0;
    Parse(target, monsterID);
    return MonsterDataSettings::instance->DicMonsterData[monsterID].MissionSprite;
}

int MissionDataSettings::MissionStarCount() const {
    return MissionStarCount(StageInPlay());
}

int MissionDataSettings::MissionStarCount(const LevelDesignData& stage) const {
    if (stage.Type == STAGETYPE::BONUS || ClientDataSettings::TutorialNumber() >= 0) return 0;
    // One star is given before any mission is checked, and the sum is capped: two cleared missions
    // give 3, and so do four. Whether the stage was won is not looked at here.
    int stars = 1;
    for (const MissionDesignData& mission : stage.MissionDesignList) stars += IsMissionClear(mission);
    return std::min(stars, kMaxStars);
}

float MissionDataSettings::TimeMissionSec() const {
    return TimeMissionSec(StageInPlay());
}

float MissionDataSettings::TimeMissionSec(const LevelDesignData& stage) {
    const auto timed = std::ranges::find(stage.MissionDesignList, MissionKind::Time, &MissionDesignData::MissionID);
    // Only the first time mission counts, and 0 means that the stage has none.
    return timed == stage.MissionDesignList.end() ? 0 : static_cast<float>(timed->Condition);
}
