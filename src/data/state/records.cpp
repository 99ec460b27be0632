#include "data/state/records.h"

#include "data/state/client_data_settings.h"
#include "data/tables/level_design_data_settings.h"
#include "foundation/serialization/serial_type.h"

using Kestrix::FieldList;

namespace {

template <class Key, class Entry>
Entry& EntryOf(std::map<Key, Entry>& entries, const Key& id) {
    return entries.try_emplace(id, id).first->second;
}

}  // namespace

void StageProgress::ListFields(FieldList& fields) {
    fields.Add("ID", ID).Add("ClearType", ClearType).Add("StarCount", StarCount).Add("HighScore", HighScore);
}

void StageProgress::SetStar(int count) {
    if (StarCount >= count) return;
    if (LevelDesignDataSettings::instance->DicLevelDesignData[ID].Type != STAGETYPE::BONUS) StarCount = count;
    ClientDataSettings::SaveStageRecordData();
}

void StageProgress::SetClearType(StageClearType clearType) {
    ClearType = clearType;
    if (clearType == StageClearType::Try) LastTriedStageID = ID;
    ClientDataSettings::SaveStageRecordData();
}

void StageProgress::SetHighScore(int score) {
    if (score <= HighScore) return;
    HighScore = score;
    ClientDataSettings::SaveStageRecordData();
}

void CostumeProgress::ListFields(FieldList& fields) {
    fields.Add("costumeID", costumeID).Add("Owned", Owned).Add("CurrentSkillLevel", CurrentSkillLevel);
}

void TeamMemberProgress::ListFields(FieldList& fields) {
    fields.Add("ID", ID)
        .Add("Owned", Owned)
        .Add("CurrentLevel", CurrentLevel)
        .Add("CurrentExp", CurrentExp)
        .Add("CurrentCostumeID", CurrentCostumeID);
}

void PlayerProgress::ListFields(FieldList& fields) {
    TeamMemberProgress::ListFields(fields);
    fields.Add("DicCostumeData", DicCostumeData);
}

PlayerCostumeProgress& PlayerProgress::GetCostumeProgress(int costumeId) {
    return EntryOf(DicCostumeData, costumeId);
}

void PetProgress::ListFields(FieldList& fields) {
    TeamMemberProgress::ListFields(fields);
    fields.Add("DicCostumeData", DicCostumeData);
}

PetCostumeProgress& PetProgress::GetCostumeProgress(int costumeId) {
    return EntryOf(DicCostumeData, costumeId);
}

void BatProgress::ListFields(FieldList& fields) {
    fields.Add("ID", ID).Add("Owned", Owned).Add("CurrentSkillLevel", CurrentSkillLevel);
}

void BallProgress::ListFields(FieldList& fields) {
    fields.Add("TypeName", TypeName).Add("Owned", Owned).Add("CurrentSkillLevel", CurrentSkillLevel);
}

void MonsterProgress::ListFields(FieldList& fields) {
    fields.Add("ID", ID).Add("WantedType", WantedType);
}

void AchieveProgress::ListFields(FieldList& fields) {
    fields.Add("AchieveID", AchieveID).Add("AchieveReward", AchieveReward);
}

void AchieveProgress::SetAchieveReward(int reward) {
    AchieveReward = reward;
    LevelDesignDataSettings::SaveAchieveRecordData();
}

void StageRecord::ListFields(FieldList& fields) {
    fields.Add("DicStageProcess", DicStageProcess);
}

StageProgress& StageRecord::GetProgress(int id) {
    return EntryOf(DicStageProcess, id);
}

void PlayerRecord::ListFields(FieldList& fields) {
    fields.Add("DicPlayerProcess", DicPlayerProcess);
}

PlayerProgress& PlayerRecord::GetProgress(const std::string& id) {
    return EntryOf(DicPlayerProcess, id);
}

void PetRecord::ListFields(FieldList& fields) {
    fields.Add("DicPetProcess", DicPetProcess);
}

PetProgress& PetRecord::GetProgress(const std::string& id) {
    return EntryOf(DicPetProcess, id);
}

void BatRecord::ListFields(FieldList& fields) {
    fields.Add("DicBatProcess", DicBatProcess);
}

BatProgress& BatRecord::GetProgress(const std::string& id) {
    return EntryOf(DicBatProcess, id);
}

void BallRecord::ListFields(FieldList& fields) {
    fields.Add("DicBallProcess", DicBallProcess);
}

BallProgress& BallRecord::GetProgress(const std::string& id) {
    return EntryOf(DicBallProcess, id);
}

void MonsterRecord::ListFields(FieldList& fields) {
    fields.Add("DicMonsterProcess", DicMonsterProcess);
}

MonsterProgress& MonsterRecord::GetProgress(int id) {
    return EntryOf(DicMonsterProcess, id);
}

void AchieveRecord::ListFields(FieldList& fields) {
    fields.Add("DicAchieveProcess", DicAchieveProcess);
}

AchieveProgress& AchieveRecord::GetProgress(int id) {
    return EntryOf(DicAchieveProcess, id);
}
