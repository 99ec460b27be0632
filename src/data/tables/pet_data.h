#pragma once

#include "data/tables/team_member_data.h"
#include "engine/scene/template.h"

struct PetCostumeData : LookData {
    int CostumeID = 0;
    std::string PetName;
    Template PetObject;
    Template LobbyPetObject;
};

/// One pet.
class PetData final : public TeamMemberData {
public:
    void Release() { *this = PetData(); }
    PetCostumeProgress& GetCostumeProgress(int costumeID) const override;

    std::string PetName;
    std::string Tooltip;
    float DropPosition = 0;
    /// Ball type names by slot. Slot 1 holds the starting ball; the others are filled in play.
    OrderedMap<int, std::string> DicSlotData;
    Template PetObject;
    Template LobbyPetObject;
    DataTable<int, PetCostumeData> DicCostumeData;

private:
    PetProgress& Progress() const override;
    void Save() const override;
    bool HasCostume(int costumeID) const override { return DicCostumeData.Contains(costumeID); }
};
