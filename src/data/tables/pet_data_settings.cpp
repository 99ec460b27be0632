/*
 * Supplies `PetData` with its saved progress, found by the pet's `ID`, and gives access to the pet
 * record and the chosen pet.
 */
#include "data/tables/pet_data_settings.h"

#include "data/state/client_data_settings.h"
#include "data/state/saved_state.h"

PetCostumeProgress& PetData::GetCostumeProgress(int costumeID) const {
    return Progress().GetCostumeProgress(costumeID);
}

PetProgress& PetData::Progress() const {
    return PetDataSettings::PetRecordData().GetProgress(ID);
}

void PetData::Save() const {
    PetDataSettings::SavePetRecordData();
}

PetRecord& PetDataSettings::PetRecordData() {
    return SavedState::Get().s_PetRecordData.ValueOrNew();
}

void PetDataSettings::SavePetRecordData() {
    SavedState::Get().s_PetRecordData.SaveLocal();
}

// Needs a live `instance`. An id without a row logs an error and gives the shared blank pet.
PetData& PetDataSettings::CurrentPet() {
    return instance->DicPetData[ClientDataSettings::CurrentPetID()];
}

// Needs the pet table filled first.
void PetDataSettings::InitPetData() {
    DicPetData[kStartingPet].SetOwned(1);
}
