#pragma once

#include "data/persistence/cloud_data.h"
#include "data/persistence/cloud_plain_value.h"
#include "data/state/records.h"

/// Every value of the player's save, in one place so that all of them exist for every load and backup. The keys are
/// part of every save. The game reaches the values through `ClientDataSettings` and the table rows.
struct SavedState {
    using Number = Kestrix::CloudSave::CloudObEncInt;
    using Text = Kestrix::CloudSave::CloudData<std::string>;
    template <class T>
    using Record = Kestrix::CloudSave::CloudData<T>;

    /// Made on first use, and gone with the engine.
    static SavedState& Get();

    SavedState();

    Number TutorialNumber;
    Number TotalGold;
    Number CollectGold;
    Number TotalCash;
    Number TotalBrain;
    Number TotalZombieKill;
    Number CurrentLanguage;
    Number TotalDungeonClear;
    Text EmergencyLeftTime;
    Text CurrentPlayerID;
    Text CurrentPetID;
    Text CurrentBatID;
    Number TopClearedStageID;
    Number LastPlayedStageID;
    Number LastClearedStageID;
    Number CurrentDungeonWave;
    Number CurrentDungeonID;

    Record<StageRecord> s_StageRecordData;
    Record<PlayerRecord> s_PlayerRecordData;
    Record<BatRecord> s_BatRecordData;
    Record<PetRecord> s_PetRecordData;
    Record<BallRecord> s_BallRecordData;
    Record<MonsterRecord> s_MonsterRecordData;
    Record<AchieveRecord> s_AchieveRecordData;
};
