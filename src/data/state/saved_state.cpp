/*
 * Declares the saved values with their keys and starting values, and attaches to them the
 * conditions that a restored value must meet. The constructor builds the values first and then
 * adds the conditions, those of the records through `RequireSoundRecords`. The id conditions look
 * up the tables when they run, not when they are attached, so this object may be built before the
 * tables are loaded.
 */
#include "data/state/saved_state.h"

#include "data/tables/level_design_data_settings.h"
#include "data/tables/pet_data_settings.h"
#include "data/tables/player_data_settings.h"
#include "engine/core/current.h"
#include "engine/core/parse.h"
#include "services/device/device.h"

namespace {

constexpr int kStartingGold = 10000;
constexpr int kStartingCash = 500;
constexpr int kStartingBrains = 10;
constexpr PersistenceType kLatest = PersistenceType::Latest;
// Only the check on restored stages uses this. If a stage ever gives more stars, raise it too, or
// records that hold them will be refused.
constexpr int kMostStars = 3;

/// Until the tables are loaded there is nothing to hold an id against.
template <class Settings, class Table, class Key>
bool Knows(Table Settings::*table, const Key& id) {
    // True in three cases: no settings object, an empty table, or a row with this id. Stage 12
    // therefore passes before loading, and afterwards only if the table has it. The order matters,
    // as the table can't be reached through a null instance.
    const Settings* settings = Settings::instance;
    return !settings || (settings->*table).empty() || (settings->*table).Contains(id);
}

bool IsCount(int value) {
    return value >= 0;
}

// 0 stands for no stage and needs no row, so it is tested before the table.
bool IsStage(int id) {
    return id == 0 || Knows(&LevelDesignDataSettings::DicLevelDesignData, id);
}

// Makes a condition that holds only the member pointer and finds the table anew at each call. An
// empty id is refused even while the tables are not loaded.
template <class Settings, class Table>
auto IsIdOf(Table Settings::*table) {
    return [table](const std::string& id) { return !id.empty() && Knows(table, id); };
}

/// Every entry is filed under its own id, and every number is one that play could have reached. An entry of a row that
/// the tables no longer hold is let through: it does no harm, and refusing it would refuse every backup made before.
template <class Progress, class Key>
bool AllSound(const std::map<Key, Progress>& entries, bool (*sound)(const Key&, const Progress&)) {
    // An empty map passes. One bad entry fails the whole record, not just itself.
    return std::ranges::all_of(entries, [sound](const auto& entry) { return sound(entry.first, entry.second); });
}

// Takes the common base, so both costume types can be passed. Skill levels start at 1, while
// counts start at 0.
bool IsSoundCostume(const int& id, const CostumeProgress& costume) {
    return costume.costumeID == id && IsCount(costume.Owned) && costume.CurrentSkillLevel >= 1;
}

// A template because batters and pets each declare their own `DicCostumeData`, which their common
// base lacks. Comparing the member's id with its key is left to the caller.
template <class Progress>
bool IsSoundMember(const Progress& member) {
    // A fresh member passes with level 1, experience 0 and costume 0. A costume filed under 3
    // whose `costumeID` is 4 fails the member, and with it the record.
    return IsCount(member.Owned) && member.CurrentLevel >= 1 && IsCount(member.CurrentExp) &&
           IsCount(member.CurrentCostumeID) && std::ranges::all_of(member.DicCostumeData, [](const auto& entry) {
               return IsSoundCostume(entry.first, entry.second);
           });
}

// Attaches one condition to each record. The lambdas capture nothing, so they depend on no local
// that ends with this call.
void RequireSoundRecords(SavedState& s) {
    s.s_StageRecordData.Require([](const StageRecord& record) {
        // The template arguments are spelled out because a lambda converts to the function pointer
        // only once the parameter type is known; it couldn't be deduced from the lambda.
        return AllSound<StageProgress, int>(record.DicStageProcess, [](const int& id, const StageProgress& stage) {
            // An enum can hold numbers outside its named values, so `ClearType` needs a range
            // check: 0 to 2 pass and 3 fails. Likewise 3 stars pass and 4 don't.
            return stage.ID == id && stage.StarCount >= 0 && stage.StarCount <= kMostStars &&
                   IsCount(stage.HighScore) && stage.ClearType >= StageClearType::NotClear &&
                   stage.ClearType <= StageClearType::Clear;
        });
    });
    s.s_PlayerRecordData.Require([](const PlayerRecord& record) {
        return AllSound<PlayerProgress, std::string>(record.DicPlayerProcess,
                                                     [](const std::string& id, const PlayerProgress& player) {
                                                         return player.ID == id && IsSoundMember(player);
                                                     });
    });
    s.s_PetRecordData.Require([](const PetRecord& record) {
        return AllSound<PetProgress, std::string>(
            record.DicPetProcess,
            [](const std::string& id, const PetProgress& pet) { return pet.ID == id && IsSoundMember(pet); });
    });
    s.s_BatRecordData.Require([](const BatRecord& record) {
        return AllSound<BatProgress, std::string>(
            record.DicBatProcess, [](const std::string& id, const BatProgress& bat) {
                return bat.ID == id && IsCount(bat.Owned) && bat.CurrentSkillLevel >= 1;
            });
    });
    s.s_BallRecordData.Require([](const BallRecord& record) {
        return AllSound<BallProgress, std::string>(
            record.DicBallProcess, [](const std::string& id, const BallProgress& ball) {
                return ball.TypeName == id && IsCount(ball.Owned) && ball.CurrentSkillLevel >= 1;
            });
    });
    s.s_MonsterRecordData.Require([](const MonsterRecord& record) {
        return AllSound<MonsterProgress, int>(record.DicMonsterProcess,
                                              [](const int& id, const MonsterProgress& monster) {
                                                  // `WantedType` is held to a lower bound only, so a
                                                  // new collection type needs no change here.
                                                  return monster.ID == id && IsCount(monster.WantedType);
                                              });
    });
    s.s_AchieveRecordData.Require([](const AchieveRecord& record) {
        return AllSound<AchieveProgress, int>(record.DicAchieveProcess,
                                              [](const int& id, const AchieveProgress& achieve) {
                                                  return achieve.AchieveID == id && IsCount(achieve.AchieveReward);
                                              });
    });
}

}  // namespace

SavedState& SavedState::Get() {
    return ShutdownScoped<SavedState>();
}

// Members are built in the order in which the class declares them, whatever the order of this
// list, so no initialiser should lean on the one above it. The body runs after all of them.
SavedState::SavedState()
    : TutorialNumber("TutorialNumber", kLatest, 0, 0),
      TotalGold("TotalGold", kLatest, 0, kStartingGold),
      CollectGold("CollectGold", kLatest, 0, 0),
      TotalCash("TotalCash", kLatest, 0, kStartingCash),
      TotalBrain("TotalBrain", kLatest, 0, kStartingBrains),
      TotalZombieKill("TotalZombieKill", kLatest, 0, 0),
      CurrentLanguage("CurrentLanguage", kLatest, 0, static_cast<int>(SystemLanguage::Unknown)),
      TotalDungeonClear("TotalDungeonClear", kLatest, 0, 0),
      EmergencyLeftTime("EmergencyLeftTime", kLatest, "0", "0"),
      CurrentPlayerID("CurrentPlayerID", kLatest, "", PlayerDataSettings::kStartingPlayer),
      CurrentPetID("CurrentPetID", kLatest, "", PetDataSettings::kStartingPet),
      CurrentBatID("CurrentBatID", kLatest, "", PlayerDataSettings::kStartingBat),
      TopClearedStageID("TopClearedStageID", kLatest, 0, 0),
      LastPlayedStageID("LastPlayedStageID", kLatest, 0, 0),
      LastClearedStageID("LastClearedStageID", kLatest, 0, 0),
      CurrentDungeonWave("CurrentDungeonWave", kLatest, 0, 0),
      CurrentDungeonID("CurrentDungeonID", kLatest, 0, 0),
      s_StageRecordData("StageRecord", kLatest),
      s_PlayerRecordData("PlayerRecord", kLatest),
      s_BatRecordData("BatRecord", kLatest),
      s_PetRecordData("PetRecord", kLatest),
      s_BallRecordData("BallRecord", kLatest),
      s_MonsterRecordData("MonsterRecord", kLatest),
      s_AchieveRecordData("AchieveRecord", kLatest) {
    // What a restore may bring: no debts, and nothing that the tables don't know.
    for (Number* count : {&TotalGold, &CollectGold, &TotalCash, &TotalBrain, &TotalZombieKill, &TotalDungeonClear,
                          &CurrentLanguage, &CurrentDungeonWave}) {
        // The list holds pointers so that the condition lands on the members themselves and not on
        // copies.
        count->Require(&IsCount);
    }
    // -1 marks a finished tutorial, so `IsCount` would refuse the save of anyone who has completed
    // it.
    TutorialNumber.Require([](int number) { return number >= -1; });
    // The dungeon level is looked up in the same table as the stages, and its 0 for none passes in
    // the same way.
    for (Number* stage : {&TopClearedStageID, &LastPlayedStageID, &LastClearedStageID, &CurrentDungeonID}) {
        stage->Require(&IsStage);
    }
    EmergencyLeftTime.Require([](const std::string& text) {
        std::int64_t binary = 0;
        // Only whether the text parses as a 64-bit number counts here; the number itself is
        // dropped and the value stays text.
        return text == "0" || Parse(text, binary);
    });
    CurrentPlayerID.Require(IsIdOf(&PlayerDataSettings::DicPlayerData));
    CurrentPetID.Require(IsIdOf(&PetDataSettings::DicPetData));
    CurrentBatID.Require(IsIdOf(&PlayerDataSettings::DicBatData));
    RequireSoundRecords(*this);
}
