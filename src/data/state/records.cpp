/*
 * Looks up progress entries, creating them on demand, and applies the changes that have to be
 * stored. Each setter changes the entry in memory first and then saves through the settings class
 * in charge of its record, so the save already holds the new value.
 */
#include "data/state/records.h"

#include "data/state/client_data_settings.h"
#include "data/tables/level_design_data_settings.h"

namespace {

// Builds an entry only if the key is new, and hands it the key as its id. Asking an empty stage
// map for 7 gives a stage with `ID` 7, `NotClear` and 0 stars; asking again gives the same one.
// Key and id must agree, or the record fails the checks in `SavedState`.
template <class Key, class Entry>
Entry& EntryOf(std::map<Key, Entry>& entries, const Key& id) {
    return entries.try_emplace(id, id).first->second;
}

}  // namespace

void StageProgress::SetStar(int count) {
    // An equal count stops here too: with 2 stars held, 2 saves nothing and 3 goes on.
    if (StarCount >= count) return;
    if (LevelDesignDataSettings::instance->DicLevelDesignData[ID].Type != STAGETYPE::BONUS) StarCount = count;
    ClientDataSettings::SaveStageRecordData();
}

void StageProgress::SetClearType(StageClearType clearType) {
    ClearType = clearType;
    // Only Try moves this marker, so a later Clear of the same stage leaves it pointing there.
    if (clearType == StageClearType::Try) LastTriedStageID = ID;
    ClientDataSettings::SaveStageRecordData();
}

void StageProgress::SetHighScore(int score) {
    if (score <= HighScore) return;
    HighScore = score;
    ClientDataSettings::SaveStageRecordData();
}

PlayerCostumeProgress& PlayerProgress::GetCostumeProgress(int costumeId) {
    return EntryOf(DicCostumeData, costumeId);
}

PetCostumeProgress& PetProgress::GetCostumeProgress(int costumeId) {
    return EntryOf(DicCostumeData, costumeId);
}

// May lower the number as well as raise it.
void AchieveProgress::SetAchieveReward(int reward) {
    AchieveReward = reward;
    LevelDesignDataSettings::SaveAchieveRecordData();
}

StageProgress& StageRecord::GetProgress(int id) {
    return EntryOf(DicStageProcess, id);
}

PlayerProgress& PlayerRecord::GetProgress(const std::string& id) {
    return EntryOf(DicPlayerProcess, id);
}

PetProgress& PetRecord::GetProgress(const std::string& id) {
    return EntryOf(DicPetProcess, id);
}

BatProgress& BatRecord::GetProgress(const std::string& id) {
    return EntryOf(DicBatProcess, id);
}

BallProgress& BallRecord::GetProgress(const std::string& id) {
    return EntryOf(DicBallProcess, id);
}

MonsterProgress& MonsterRecord::GetProgress(int id) {
    return EntryOf(DicMonsterProcess, id);
}

AchieveProgress& AchieveRecord::GetProgress(int id) {
    return EntryOf(DicAchieveProcess, id);
}
