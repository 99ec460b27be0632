/*
 * Gives the game one place to read and change the player's saved progress, along with counters in
 * memory that Initialize resets. Setters write to the shared saved state; getters read it, and
 * those for ids replace one that the loaded tables don't know. The baseball slots live in the
 * plain preferences instead. SavedValues exports the settings by key, and SetSavedValue imports
 * them through the setters the game itself uses. The rest moves a text between memory and a file
 * and looks up typed values in a dictionary.
 */
#include "data/state/client_data_settings.h"

#include "data/state/saved_state.h"
#include "data/tables/level_design_data_settings.h"
#include "data/tables/pet_data_settings.h"
#include "data/tables/player_data_settings.h"
#include "engine/core/clock.h"
#include "engine/core/current.h"
#include "engine/core/random.h"
#include "engine/scene/schema.h"
#include "services/cloud/cloud_service.h"
#include "services/device/device.h"
#include "services/preferences/preferences.h"
#include "services/services.h"
#include "services/storage/files.h"

REGISTER_COMPONENT(ClientDataSettings);

Event<> ClientDataSettings::OnChangeLanguage;
Event<int> ClientDataSettings::OnChangeBaseBallSlot;

namespace {

constexpr int kDropTableLength = 100;
constexpr int kFirstSavedSlot = 2;
constexpr int kLastSavedSlot = 4;

SavedState& Saved() {
    return SavedState::Get();
}

/// Stops at the ends of the range, where wrapping round would turn a fortune into a debt.
int Sum(int a, int b) {
    // Adding in 64 bits keeps the sum exact until it is clamped: 2147483000 + 1000 gives
    // 2147483647.
    return static_cast<int>(std::clamp<int64_t>(int64_t{a} + b, INT32_MIN, INT32_MAX));
}

std::string SlotKey(int slot) {
    return fmt::format("BaseBallSlot_{}", slot);
}

/// Until the tables are loaded there is nothing to hold an id against.
template <class Settings, class Table, class Key>
bool IsUnknown(const Key& id, Table Settings::*table) {
    const Settings* settings = Settings::instance;
    // A missing settings object or an empty table counts as not loaded, so the id passes. Only a
    // filled table that lacks the id makes it unknown.
    return settings && !(settings->*table).empty() && !(settings->*table).Contains(id);
}

template <class Settings, class Table>
std::string KnownId(const SavedState::Text& saved, Table Settings::*table) {
    const std::string id = saved.value().value_or("");
    // Only the answer is replaced; the saved id stays as it was. The default is dereferenced
    // unchecked, so a setting passed here must have one.
    return IsUnknown(id, table) ? *saved.defaultValue() : id;
}

int KnownStage(const SavedState::Number& saved) {
    // An unknown stage reads as 0, while the saved number is left alone.
    return IsUnknown(saved.value(), &LevelDesignDataSettings::DicLevelDesignData) ? 0 : saved.value();
}

/// A saved value and the game's own setter of it, which keeps it within its bounds.
template <class Value, class Argument>
struct Setting {
    Value* saved;
    void (*set)(Argument);
};

std::vector<Setting<SavedState::Number, int>> Numbers() {
    using C = ClientDataSettings;
    SavedState& s = Saved();
    // SavedValues and SetSavedValue both walk this list, so a new number must be added here to be
    // exported and imported. The language uses the plain setter, so an import neither maps it nor
    // raises OnChangeLanguage.
    return {{&s.TutorialNumber, C::SetTutorialNumber},
            {&s.TotalGold, C::SetTotalGold},
            {&s.CollectGold, C::SetCollectGold},
            {&s.TotalCash, C::SetTotalCash},
            {&s.TotalBrain, C::SetTotalBrain},
            {&s.TotalZombieKill, C::SetTotalZombieKill},
            {&s.CurrentLanguage, C::SetCurrentLanguage},
            {&s.TotalDungeonClear, C::SetTotalDungeonClear},
            {&s.TopClearedStageID, C::SetTopClearedStageID},
            {&s.LastPlayedStageID, C::SetLastPlayedStageID},
            {&s.LastClearedStageID, C::SetLastClearedStageID},
            {&s.CurrentDungeonWave, C::SetCurrentDungeonWave},
            {&s.CurrentDungeonID, C::SetCurrentDungeonID}};
}

std::vector<Setting<SavedState::Text, std::string>> Texts() {
    using C = ClientDataSettings;
    SavedState& s = Saved();
    return {{&s.EmergencyLeftTime, C::SetEmergencyLeftTime},
            {&s.CurrentPlayerID, C::SetCurrentPlayerID},
            {&s.CurrentPetID, C::SetCurrentPetID},
            {&s.CurrentBatID, C::SetCurrentBatID}};
}

}  // namespace

void ClientDataSettings::OnStart() {
    // The events are static and outlive this component, so their subscribers are dropped at
    // shutdown.
    AtShutdown([] {
        OnChangeLanguage.Clear();
        OnChangeBaseBallSlot.Clear();
    });
    SpawnBrainZombiePosition = Random::Range(0, kDropTableLength);
    SpawnBoxBrainPosition = Random::Range(0, kDropTableLength);
    SpawnBoxTreasurePosition = Random::Range(0, kDropTableLength);
    // The file methods below use this path, so they depend on OnStart having run.
    dataPath = Services::DataPath() / "plonkfield.txt";
    Initialize();
}

void ClientDataSettings::OnFrame() {
    // The clock is read once, in Initialize, and then moved on by the frame time, so a change of
    // the machine's clock doesn't show until Initialize runs again.
    if (dateTimeInit) CurrentDateTime = CurrentDateTime.AddSeconds(Clock::Delta());
}

void ClientDataSettings::Initialize() {
    // Only values in memory are reset here; the saved totals are not touched.
    EarnGold = EarnBrain = 0;
    EarnBoxList.clear();
    ResultScore = ResultStar = CurrentZombieKill = CurrentObjectDestroy = 0;
    ResultHealthBonus = ResultTimeBonus = 0;
    CurrentDateTime = Kestrix::DateTime::Now();
    dateTimeInit = true;
}

int ClientDataSettings::TutorialNumber() {
    return Saved().TutorialNumber.value();
}

void ClientDataSettings::SetTutorialNumber(int number) {
    Saved().TutorialNumber.SetValue(number);
}

int ClientDataSettings::TotalGold() {
    return Saved().TotalGold.value();
}

void ClientDataSettings::SetTotalGold(int gold) {
    // Gold never goes below zero: with 50 saved, AddGold(-80) asks for -30 and stores 0.
    Saved().TotalGold.SetValue(std::max(gold, 0));
}

int ClientDataSettings::CollectGold() {
    return Saved().CollectGold.value();
}

void ClientDataSettings::SetCollectGold(int gold) {
    Saved().CollectGold.SetValue(std::max(gold, 0));
}

int ClientDataSettings::TotalCash() {
    return Saved().TotalCash.value();
}

void ClientDataSettings::SetTotalCash(int cash) {
    Saved().TotalCash.SetValue(cash);
}

int ClientDataSettings::TotalBrain() {
    return Saved().TotalBrain.value();
}

void ClientDataSettings::SetTotalBrain(int brains) {
    Saved().TotalBrain.SetValue(brains);
}

int ClientDataSettings::TotalZombieKill() {
    return Saved().TotalZombieKill.value();
}

void ClientDataSettings::SetTotalZombieKill(int kills) {
    Saved().TotalZombieKill.SetValue(kills);
}

int ClientDataSettings::TotalDungeonClear() {
    return Saved().TotalDungeonClear.value();
}

void ClientDataSettings::SetTotalDungeonClear(int clears) {
    Saved().TotalDungeonClear.SetValue(clears);
}

std::string ClientDataSettings::CurrentPlayerID() {
    return KnownId(Saved().CurrentPlayerID, &PlayerDataSettings::DicPlayerData);
}

void ClientDataSettings::SetCurrentPlayerID(std::string id) {
    Saved().CurrentPlayerID.SetValue(std::move(id));
}

std::string ClientDataSettings::CurrentPetID() {
    return KnownId(Saved().CurrentPetID, &PetDataSettings::DicPetData);
}

void ClientDataSettings::SetCurrentPetID(std::string id) {
    Saved().CurrentPetID.SetValue(std::move(id));
}

std::string ClientDataSettings::CurrentBatID() {
    return KnownId(Saved().CurrentBatID, &PlayerDataSettings::DicBatData);
}

void ClientDataSettings::SetCurrentBatID(std::string id) {
    Saved().CurrentBatID.SetValue(std::move(id));
}

int ClientDataSettings::TopClearedStageID() {
    return KnownStage(Saved().TopClearedStageID);
}

void ClientDataSettings::SetTopClearedStageID(int id) {
    Saved().TopClearedStageID.SetValue(id);
}

int ClientDataSettings::LastPlayedStageID() {
    return KnownStage(Saved().LastPlayedStageID);
}

void ClientDataSettings::SetLastPlayedStageID(int id) {
    Saved().LastPlayedStageID.SetValue(id);
}

int ClientDataSettings::LastClearedStageID() {
    return KnownStage(Saved().LastClearedStageID);
}

void ClientDataSettings::SetLastClearedStageID(int id) {
    Saved().LastClearedStageID.SetValue(id);
}

void ClientDataSettings::AddGold(int gold) {
    // One call moves three amounts: the saved total, the unsaved EarnGold that Initialize resets,
    // and the saved CollectGold.
    SetTotalGold(Sum(TotalGold(), gold));
    EarnGold = Sum(EarnGold, gold);
    SetCollectGold(Sum(CollectGold(), gold));
}

void ClientDataSettings::AddBrain(int brains) {
    SetTotalBrain(Sum(TotalBrain(), brains));
    EarnBrain = Sum(EarnBrain, brains);
}

void ClientDataSettings::AddCash(int cash) {
    SetTotalCash(Sum(TotalCash(), cash));
}

void ClientDataSettings::AddTotalZombieKill(int count) {
    SetTotalZombieKill(Sum(TotalZombieKill(), count));
    CloudService& cloud = Services::Cloud();
    // The leaderboard gets the new total, read back after it was stored, and not the count just
    // added.
    cloud.SubmitScore(cloud.LeaderboardId("TOTAL_KILL"), TotalZombieKill());
}

int ClientDataSettings::CurrentLanguage() {
    const SavedState::Number& saved = Saved().CurrentLanguage;
    // The first read settles the language from the machine, so this getter can write to the save
    // and raise OnChangeLanguage. If the machine's language is Unknown as well, nothing is stored
    // and the next read asks again.
    if (saved.value() == static_cast<int>(SystemLanguage::Unknown))
        SetLanguage(static_cast<int>(Services::Machine().Language()));
    return saved.value();
}

void ClientDataSettings::SetCurrentLanguage(int language) {
    Saved().CurrentLanguage.SetValue(language);
}

void ClientDataSettings::SetLanguage(int language) {
    using enum SystemLanguage;
    const auto wanted = static_cast<SystemLanguage>(language);
    // Compares with the saved number directly, because CurrentLanguage() would call back into this
    // method while the language is still Unknown.
    if (wanted == Unknown || language == Saved().CurrentLanguage.value()) return;
    // Japanese and Korean are kept and any other language becomes English, so a German machine is
    // stored as English.
    SetCurrentLanguage(static_cast<int>(wanted == Japanese || wanted == Korean ? wanted : English));
    OnChangeLanguage();
}

std::string ClientDataSettings::EmergencyLeftTime() {
    const std::string text = Saved().EmergencyLeftTime.value().value_or("");
    int64_t binaryTime = 0;
    // The text is handed on as it was saved, once it has been shown to parse as a 64-bit number.
    // An empty or malformed one reads as "0".
    return Parse(text, binaryTime) ? text : "0";
}

void ClientDataSettings::SetEmergencyLeftTime(std::string binaryTime) {
    Saved().EmergencyLeftTime.SetValue(std::move(binaryTime));
}

int ClientDataSettings::CurrentDungeonID() {
    const int id = KnownStage(Saved().CurrentDungeonID);
    // A dungeon must be known to both tables: an id that is in DicLevelDesignData but not in
    // DicInfiniteData still reads as 0.
    return IsUnknown(id, &LevelDesignDataSettings::DicInfiniteData) ? 0 : id;
}

void ClientDataSettings::SetCurrentDungeonID(int id) {
    Saved().CurrentDungeonID.SetValue(id);
}

int ClientDataSettings::CurrentDungeonWave() {
    const int wave = std::max(Saved().CurrentDungeonWave.value(), 0);
    const LevelDesignDataSettings* designs = LevelDesignDataSettings::instance;
    // Without the table there is no upper limit to apply, so just the floor of 0 holds.
    if (!designs || designs->DicInfiniteData.empty()) return wave;
    const InfiniteData* dungeon = designs->DicInfiniteData.Find(CurrentDungeonID());
    // The number of waves is itself allowed: in a dungeon of 10 waves a saved 12 reads as 10, and
    // a saved 10 stays. A dungeon that isn't in the table gives 0.
    return dungeon ? std::min(wave, static_cast<int>(dungeon->WaveDesignDataList.size())) : 0;
}

void ClientDataSettings::SetCurrentDungeonWave(int wave) {
    Saved().CurrentDungeonWave.SetValue(wave);
}

StageRecord& ClientDataSettings::StageRecordData() {
    // Callers get a reference to the record and may change it in place; SaveStageRecordData is the
    // step that stores such changes.
    return Saved().s_StageRecordData.ValueOrNew();
}

void ClientDataSettings::SaveStageRecordData() {
    Saved().s_StageRecordData.SaveLocal();
}

std::string ClientDataSettings::BaseBallSlot(int slot) {
    return Services::Prefs().GetString(SlotKey(slot));
}

void ClientDataSettings::SetBaseBallSlot(int slot, std::string baseballID) {
    // Slots 2 to 4 can be written; any other number is ignored without an event or a log line.
    // BaseBallSlot has no such check on reading.
    if (slot < kFirstSavedSlot || slot > kLastSavedSlot) return;
    Services::Prefs().SetString(SlotKey(slot), std::move(baseballID));
    OnChangeBaseBallSlot(slot);
}

std::vector<std::pair<std::string, std::string>> ClientDataSettings::SavedValues() {
    std::vector<std::pair<std::string, std::string>> values;
    // Reads the stored values and not the public getters, so the export shows an unknown id as it
    // was saved and doesn't settle the language as a side effect.
    for (const auto& number : Numbers())
        values.emplace_back(number.saved->key(), std::to_string(number.saved->value()));
    for (const auto& text : Texts()) values.emplace_back(text.saved->key(), text.saved->value().value_or(""));
    for (int slot = kFirstSavedSlot; slot <= kLastSavedSlot; ++slot)
        values.emplace_back(SlotKey(slot), BaseBallSlot(slot));
    return values;
}

bool ClientDataSettings::SetSavedValue(std::string_view key, const std::string& text) {
    for (const auto& saved : Numbers()) {
        int number = 0;
        // Text that isn't a number is not written: the search goes on, finds no other setting of
        // that key and ends in false.
        if (saved.saved->key() != key || !Parse(text, number)) continue;
        saved.set(number);
        return true;
    }
    SavedState& state = Saved();
    // An id that the tables don't know would read as the default, as if the write had never been.
    if ((key == state.CurrentPlayerID.key() && IsUnknown(text, &PlayerDataSettings::DicPlayerData)) ||
        (key == state.CurrentBatID.key() && IsUnknown(text, &PlayerDataSettings::DicBatData)) ||
        (key == state.CurrentPetID.key() && IsUnknown(text, &PetDataSettings::DicPetData)))
        return false;
    for (const auto& saved : Texts()) {
        if (saved.saved->key() != key) continue;
        saved.set(text);
        return true;
    }
    for (int slot = kFirstSavedSlot; slot <= kLastSavedSlot; ++slot) {
        if (SlotKey(slot) != key) continue;
        // Goes through the setter, so an imported slot also raises OnChangeBaseBallSlot.
        SetBaseBallSlot(slot, text);
        return true;
    }
    return false;
}

bool ClientDataSettings::SetLeftHeart() {
    // With nothing left the count stays as it is and the caller learns of it by false; otherwise
    // exactly one is taken.
    if (TotalFuel < 1) return false;
    --TotalFuel;
    return true;
}

void ClientDataSettings::ResetDataFile() const {
    // A failed write is only logged, so the caller isn't told.
    if (!Files::WriteAtomically(dataPath, "")) Log::Error("can't write {}", dataPath);
}

void ClientDataSettings::LoadGameDataFile() {
    // A file that can't be read leaves an empty text, which replaces whatever was in memory.
    savedStringGameData = Files::Read(dataPath).value_or("");
}

void ClientDataSettings::SavedGameDataFile() const {
    if (!Files::WriteAtomically(dataPath, savedStringGameData)) Log::Error("can't write {}", dataPath);
}

void ClientDataSettings::LoadJsonData(const std::vector<uint8_t>& gameData) {
    // Changes the text in memory only; SavedGameDataFile is what writes it to the file.
    savedStringGameData.assign(gameData.begin(), gameData.end());
}

template <class T>
const T* ClientDataSettings::FindJsonData(const std::string& keyName) const {
    const auto found = jsonGameData.find(keyName);
    // The cast needs the exact type: a value held as int is not found as int64_t. Such a mismatch
    // gives null without a log line, unlike a missing key. The pointer leads into jsonGameData and
    // is good only while the entry stays there.
    if (found != jsonGameData.end()) return std::any_cast<T>(&found->second);
    Log::Info("데이터 파일에 없음 {}", keyName);
    return nullptr;
}

int64_t ClientDataSettings::GetJsonDataInt64(const std::string& keyName) const {
    const auto* number = FindJsonData<int64_t>(keyName);
    // A missing entry and a stored -1 look the same to the caller.
    return number ? *number : -1;
}

std::string ClientDataSettings::GetJsonDataString(const std::string& keyName, const std::string& defaultString) const {
    const auto* text = FindJsonData<std::string>(keyName);
    return text ? *text : defaultString;
}

const ClientDataSettings::JsonList* ClientDataSettings::GetJsonDataList(const std::string& keyName) const {
    // Null means that the key is missing or holds something other than a list, so callers must
    // check before use.
    return FindJsonData<JsonList>(keyName);
}

const ClientDataSettings::JsonDictionary* ClientDataSettings::GetJsonDataDictionary(const std::string& keyName) const {
    return FindJsonData<JsonDictionary>(keyName);
}
