#pragma once

#include "data/tables/pet_data.h"
#include "engine/scene/component.h"

/// The pets, by id.
class PetDataSettings : public Singleton<PetDataSettings> {
public:
    static constexpr const char* kStartingPet = "PET_1_1";

    static PetRecord& PetRecordData();
    static void SavePetRecordData();

    /// The row that the player has chosen.
    static PetData& CurrentPet();

    /// Gives the player the starting pet.
    void InitPetData();

    DataTable<std::string, PetData> DicPetData;
};
