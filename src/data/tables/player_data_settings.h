#pragma once

#include "data/tables/bat_data.h"
#include "data/tables/player_data.h"
#include "engine/scene/component.h"

/// The batters and the bats, by id.
class PlayerDataSettings : public Singleton<PlayerDataSettings> {
public:
    static constexpr const char* kStartingPlayer = "CHA_1_1";
    static constexpr const char* kStartingBat = "BAT_C_1";

    static PlayerRecord& PlayerRecordData();
    static void SavePlayerRecordData();
    static BatRecord& BatRecordData();
    static void SaveBatRecordData();

    /// The rows that the player has chosen.
    static PlayerData& CurrentPlayer();
    static BatData& CurrentBat();

    /// Gives the player the starting batter and bat.
    void InitPlayerData();

    DataTable<std::string, PlayerData> DicPlayerData;
    DataTable<std::string, BatData> DicBatData;
};
