/*
 * Ties the batter and bat rows to their two saved records. Progress is looked up by the row's `ID`
 * on each call, and the setters change it in memory before saving the whole record. The chosen
 * batter and bat come from the ids in the client data.
 */
#include "data/tables/player_data_settings.h"

#include "data/state/client_data_settings.h"
#include "data/state/saved_state.h"
#include "services/cloud/cloud_service.h"
#include "services/services.h"

namespace {

BatProgress& ProgressOf(const BatData& bat) {
    return PlayerDataSettings::BatRecordData().GetProgress(bat.ID);
}

}  // namespace

void BatData::Release() {
    BatData blank;
    // Carried over first, as the move below overwrites the whole row.
    blank.Locked = Locked;
    *this = std::move(blank);
}

int BatData::Owned() const {
    return ProgressOf(*this).Owned;
}

void BatData::SetOwned(int owned) {
    // The comparison turns a count into 0 or 1: 3 is stored as 1, -1 as 0.
    ProgressOf(*this).Owned = owned > 0;
    // Asked for on every call with a positive number, even if the bat was owned before.
    if (owned > 0 && AchievementIndex >= 0) Services::Cloud().UnlockAchievement(AchievementIndex);
    PlayerDataSettings::SaveBatRecordData();
}

// The saved level is clamped against this bat's own levels, so the result can differ from what was
// stored.
int BatData::CurrentSkillLevel() const {
    return ClampLevel(ProgressOf(*this).CurrentSkillLevel, DicSkillParameters);
}

void BatData::SetCurrentSkillLevel(int level) {
    ProgressOf(*this).CurrentSkillLevel = level;
    PlayerDataSettings::SaveBatRecordData();
}

PlayerCostumeProgress& PlayerData::GetCostumeProgress(int costumeID) const {
    return Progress().GetCostumeProgress(costumeID);
}

PlayerProgress& PlayerData::Progress() const {
    return PlayerDataSettings::PlayerRecordData().GetProgress(ID);
}

void PlayerData::Save() const {
    PlayerDataSettings::SavePlayerRecordData();
}

PlayerRecord& PlayerDataSettings::PlayerRecordData() {
    return SavedState::Get().s_PlayerRecordData.ValueOrNew();
}

void PlayerDataSettings::SavePlayerRecordData() {
    SavedState::Get().s_PlayerRecordData.SaveLocal();
}

BatRecord& PlayerDataSettings::BatRecordData() {
    return SavedState::Get().s_BatRecordData.ValueOrNew();
}

void PlayerDataSettings::SaveBatRecordData() {
    SavedState::Get().s_BatRecordData.SaveLocal();
}

// `instance` must exist; an id without a row gives a blank one, and so does `CurrentBat`.
PlayerData& PlayerDataSettings::CurrentPlayer() {
    return instance->DicPlayerData[ClientDataSettings::CurrentPlayerID()];
}

BatData& PlayerDataSettings::CurrentBat() {
    return instance->DicBatData[ClientDataSettings::CurrentBatID()];
}

// Both tables must hold their starting rows by now, or the ownership goes to a blank row.
void PlayerDataSettings::InitPlayerData() {
    DicPlayerData[kStartingPlayer].SetOwned(1);
    DicBatData[kStartingBat].SetOwned(1);
}
