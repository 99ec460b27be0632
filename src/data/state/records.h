#pragma once

#include <map>
#include <string>
#include <string_view>

// The player's progress, in the form in which it is saved: the type and field names here are part of every save.
//
// A record's `GetProgress` creates an entry the first time that its id is asked for, without saving. Entries are never
// removed, so a reference to one stays good, though after a restore it belongs to the record that was replaced.

namespace Kestrix {
class FieldList;
}

enum class StageClearType { NotClear, Try, Clear };

struct StageProgress {
    static constexpr std::string_view kSerialName = "StageProgress";
    explicit StageProgress(int id = 0) : ID(id) {}
    void ListFields(Kestrix::FieldList& fields);

    /// Keeps and saves the best count. A bonus stage keeps no stars.
    void SetStar(int count);
    /// May lower it. Setting Try also makes it `LastTriedStageID`.
    void SetClearType(StageClearType clearType);
    void SetHighScore(int score);

    int ID;
    StageClearType ClearType = StageClearType::NotClear;
    int StarCount = 0;
    int HighScore = 0;

    /// The stage whose progress was last set to Try in this run; -1 until one is. The stage progression reads it as
    /// `StageManager::TryProgressStageID`.
    static inline int LastTriedStageID = -1;
};

struct CostumeProgress {
    explicit CostumeProgress(int id = 0) : costumeID(id) {}
    void ListFields(Kestrix::FieldList& fields);

    int costumeID;
    int Owned = 0;
    int CurrentSkillLevel = 1;
};

struct PlayerCostumeProgress : CostumeProgress {
    static constexpr std::string_view kSerialName = "PlayerCostumeProgress";
    using CostumeProgress::CostumeProgress;
};

struct PetCostumeProgress : CostumeProgress {
    static constexpr std::string_view kSerialName = "PetCostumeProgress";
    using CostumeProgress::CostumeProgress;
};

/// What is saved of a batter and of a pet alike.
struct TeamMemberProgress {
    explicit TeamMemberProgress(std::string id = {}) : ID(std::move(id)) {}
    void ListFields(Kestrix::FieldList& fields);

    std::string ID;
    int Owned = 0;
    int CurrentLevel = 1;
    int CurrentExp = 0;
    int CurrentCostumeID = 0;
};

struct PlayerProgress : TeamMemberProgress {
    static constexpr std::string_view kSerialName = "PlayerProgress";
    using TeamMemberProgress::TeamMemberProgress;
    void ListFields(Kestrix::FieldList& fields);
    PlayerCostumeProgress& GetCostumeProgress(int costumeId);

    std::map<int, PlayerCostumeProgress> DicCostumeData;
};

struct PetProgress : TeamMemberProgress {
    static constexpr std::string_view kSerialName = "PetProgress";
    using TeamMemberProgress::TeamMemberProgress;
    void ListFields(Kestrix::FieldList& fields);
    PetCostumeProgress& GetCostumeProgress(int costumeId);

    std::map<int, PetCostumeProgress> DicCostumeData;
};

struct BatProgress {
    static constexpr std::string_view kSerialName = "BatProgress";
    explicit BatProgress(std::string id = {}) : ID(std::move(id)) {}
    void ListFields(Kestrix::FieldList& fields);

    std::string ID;
    int Owned = 0;
    int CurrentSkillLevel = 1;
};

struct BallProgress {
    static constexpr std::string_view kSerialName = "BallProgress";
    explicit BallProgress(std::string typeName = {}) : TypeName(std::move(typeName)) {}
    void ListFields(Kestrix::FieldList& fields);

    std::string TypeName;
    int Owned = 0;
    int CurrentSkillLevel = 1;
};

struct MonsterProgress {
    static constexpr std::string_view kSerialName = "MonsterProgress";
    explicit MonsterProgress(int id = 0) : ID(id) {}
    void ListFields(Kestrix::FieldList& fields);

    int ID;
    /// A `CollectionType`.
    int WantedType = 0;
};

struct AchieveProgress {
    static constexpr std::string_view kSerialName = "AchieveProgress";
    explicit AchieveProgress(int id = 0, int reward = 0) : AchieveID(id), AchieveReward(reward) {}
    void ListFields(Kestrix::FieldList& fields);

    /// Saves at once.
    void SetAchieveReward(int reward);

    int AchieveID;
    /// How many tiers have been collected.
    int AchieveReward;
};

struct StageRecord {
    static constexpr std::string_view kSerialName = "StageRecord";
    void ListFields(Kestrix::FieldList& fields);
    StageProgress& GetProgress(int id);

    std::map<int, StageProgress> DicStageProcess;
};

struct PlayerRecord {
    static constexpr std::string_view kSerialName = "PlayerRecord";
    void ListFields(Kestrix::FieldList& fields);
    PlayerProgress& GetProgress(const std::string& id);

    std::map<std::string, PlayerProgress> DicPlayerProcess;
};

struct PetRecord {
    static constexpr std::string_view kSerialName = "PetRecord";
    void ListFields(Kestrix::FieldList& fields);
    PetProgress& GetProgress(const std::string& id);

    std::map<std::string, PetProgress> DicPetProcess;
};

struct BatRecord {
    static constexpr std::string_view kSerialName = "BatRecord";
    void ListFields(Kestrix::FieldList& fields);
    BatProgress& GetProgress(const std::string& id);

    std::map<std::string, BatProgress> DicBatProcess;
};

struct BallRecord {
    static constexpr std::string_view kSerialName = "BallRecord";
    void ListFields(Kestrix::FieldList& fields);
    BallProgress& GetProgress(const std::string& id);

    std::map<std::string, BallProgress> DicBallProcess;
};

struct MonsterRecord {
    static constexpr std::string_view kSerialName = "MonsterRecord";
    void ListFields(Kestrix::FieldList& fields);
    MonsterProgress& GetProgress(int id);

    std::map<int, MonsterProgress> DicMonsterProcess;
};

struct AchieveRecord {
    static constexpr std::string_view kSerialName = "AchieveRecord";
    void ListFields(Kestrix::FieldList& fields);
    AchieveProgress& GetProgress(int id);

    std::map<int, AchieveProgress> DicAchieveProcess;
};
