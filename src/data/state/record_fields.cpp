/*
 * Gives each progress type and record the names under which its fields are saved. A record lists a
 * single map and its entries list their own fields, so a save nests from record to entry and, for
 * batters and pets, on to costumes. A field that isn't added here is no part of the save.
 */
#include "data/state/records.h"

#include "foundation/serialization/serial_type.h"

// The names here are part of every save: never change one.

using Kestrix::FieldList;

// `LastTriedStageID` is left out, being static and kept for the run only, so it starts at -1 again
// each time.
void StageProgress::ListFields(FieldList& fields) {
    fields.Add("ID", ID).Add("ClearType", ClearType).Add("StarCount", StarCount).Add("HighScore", HighScore);
}

// Serves batter and pet costumes alike: both types inherit it and differ only in `kSerialName`.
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

// Hides the base version, so it has to call that by its qualified name; without the call the id,
// level and experience would drop out of the save.
void PlayerProgress::ListFields(FieldList& fields) {
    TeamMemberProgress::ListFields(fields);
    fields.Add("DicCostumeData", DicCostumeData);
}

void PetProgress::ListFields(FieldList& fields) {
    TeamMemberProgress::ListFields(fields);
    fields.Add("DicCostumeData", DicCostumeData);
}

void BatProgress::ListFields(FieldList& fields) {
    fields.Add("ID", ID).Add("Owned", Owned).Add("CurrentSkillLevel", CurrentSkillLevel);
}

// Balls are identified by `TypeName`, where most entries have an `ID`.
void BallProgress::ListFields(FieldList& fields) {
    fields.Add("TypeName", TypeName).Add("Owned", Owned).Add("CurrentSkillLevel", CurrentSkillLevel);
}

void MonsterProgress::ListFields(FieldList& fields) {
    fields.Add("ID", ID).Add("WantedType", WantedType);
}

void AchieveProgress::ListFields(FieldList& fields) {
    fields.Add("AchieveID", AchieveID).Add("AchieveReward", AchieveReward);
}

void StageRecord::ListFields(FieldList& fields) {
    fields.Add("DicStageProcess", DicStageProcess);
}

void PlayerRecord::ListFields(FieldList& fields) {
    fields.Add("DicPlayerProcess", DicPlayerProcess);
}

void PetRecord::ListFields(FieldList& fields) {
    fields.Add("DicPetProcess", DicPetProcess);
}

void BatRecord::ListFields(FieldList& fields) {
    fields.Add("DicBatProcess", DicBatProcess);
}

void BallRecord::ListFields(FieldList& fields) {
    fields.Add("DicBallProcess", DicBallProcess);
}

void MonsterRecord::ListFields(FieldList& fields) {
    fields.Add("DicMonsterProcess", DicMonsterProcess);
}

void AchieveRecord::ListFields(FieldList& fields) {
    fields.Add("DicAchieveProcess", DicAchieveProcess);
}
