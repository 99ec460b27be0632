/*
 * Describes a batter and its costumes, and gives the team member base class what it needs from a
 * batter: the saved progress, the way to save it and the costume check.
 */
#pragma once

#include "data/tables/team_member_data.h"
#include "engine/scene/template.h"

struct CostumeData : LookData {
    int CostumeID = 0;
    std::string PlayerName;
    Template PlayerObject;
    Template LobbyPlayerObject;
};

/// One batter.
class PlayerData final : public TeamMemberData {
public:
    // Clears the inherited `ID` too, which `Progress` uses as its key.
    void Release() { *this = PlayerData(); }
    PlayerCostumeProgress& GetCostumeProgress(int costumeID) const override;

    std::string PlayerName;
    /// The type name of the active skill that this batter brings.
    std::string SpeicialSkill;
    std::string SkillSpriteName;
    Template PlayerObject;
    Template LobbyPlayerObject;
    DataTable<int, CostumeData> DicCostumeData;

private:
    PlayerProgress& Progress() const override;
    void Save() const override;
    // `Contains` asks without the error that indexing would log.
    bool HasCostume(int costumeID) const override { return DicCostumeData.Contains(costumeID); }
};
