#include "data/state/saved_state.h"

#include "data/tables/pet_data_settings.h"
#include "data/tables/player_data_settings.h"
#include "engine/core/current.h"
#include "services/device/device.h"

namespace {

constexpr int kStartingGold = 10000;
constexpr int kStartingCash = 500;
constexpr int kStartingBrains = 10;
constexpr PersistenceType kLatest = PersistenceType::Latest;

}  // namespace

SavedState& SavedState::Get() {
    return ShutdownScoped<SavedState>();
}

SavedState::SavedState()
    : TutorialNumber("TutorialNumber", kLatest, 0, 0),
      TotalGold("TotalGold", kLatest, 0, kStartingGold),
      CollectGold("CollectGold", kLatest, 0, 0),
      TotalCash("TotalCash", kLatest, 0, kStartingCash),
      TotalBrain("TotalBrain", kLatest, 0, kStartingBrains),
      TotalZombieKill("TotalZombieKill", kLatest, 0, 0),
      CurrentLanguage("CurrentLanguage", kLatest, 0, static_cast<int>(SystemLanguage::Unknown)),
      TotalDungeonClear("TotalDungeonClear", kLatest, 0, 0),
      EmergencyLeftTime("EmergencyLeftTime", kLatest, "0", "0"),
      CurrentPlayerID("CurrentPlayerID", kLatest, "", PlayerDataSettings::kStartingPlayer),
      CurrentPetID("CurrentPetID", kLatest, "", PetDataSettings::kStartingPet),
      CurrentBatID("CurrentBatID", kLatest, "", PlayerDataSettings::kStartingBat),
      TopClearedStageID("TopClearedStageID", kLatest, 0, 0),
      LastPlayedStageID("LastPlayedStageID", kLatest, 0, 0),
      LastClearedStageID("LastClearedStageID", kLatest, 0, 0),
      CurrentDungeonWave("CurrentDungeonWave", kLatest, 0, 0),
      CurrentDungeonID("CurrentDungeonID", kLatest, 0, 0),
      s_StageRecordData("StageRecord", kLatest),
      s_PlayerRecordData("PlayerRecord", kLatest),
      s_BatRecordData("BatRecord", kLatest),
      s_PetRecordData("PetRecord", kLatest),
      s_BallRecordData("BallRecord", kLatest),
      s_MonsterRecordData("MonsterRecord", kLatest),
      s_AchieveRecordData("AchieveRecord", kLatest) {}
