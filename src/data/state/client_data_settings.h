#pragma once

#include <any>
#include <string>
#include <vector>

#include "data/state/records.h"
#include "engine/scene/component.h"
#include "foundation/time/date_time.h"

/// The player's state: what is saved (the static methods; each write is stored at once), and the results of the run in
/// progress (the fields). A saved id that the loaded tables don't know reads as its default.
class ClientDataSettings : public Singleton<ClientDataSettings> {
public:
    using JsonList = std::vector<std::any>;
    using JsonDictionary = std::map<std::string, std::any>;

    void OnStart() override;
    void OnFrame() override;

    /// Resets the run's results and sets the game clock from the device.
    void Initialize();

    /// 0 at first start; -1 once the tutorial is over.
    static int TutorialNumber();
    static void SetTutorialNumber(int number);
    /// Never below 0.
    static int TotalGold();
    static void SetTotalGold(int gold);
    /// All the gold ever gained through `AddGold`; never below 0.
    static int CollectGold();
    static void SetCollectGold(int gold);
    static int TotalCash();
    static void SetTotalCash(int cash);
    static int TotalBrain();
    static void SetTotalBrain(int brains);
    static int TotalZombieKill();
    static void SetTotalZombieKill(int kills);
    static int TotalDungeonClear();
    static void SetTotalDungeonClear(int clears);

    /// Also counts towards `EarnGold` and `CollectGold`.
    void AddGold(int gold);
    /// Also counts towards `EarnBrain`.
    void AddBrain(int brains);
    static void AddCash(int cash);
    /// Also submits the new total to the leaderboard.
    static void AddTotalZombieKill(int count);

    /// A `SystemLanguage` code. The first read takes the device's.
    static int CurrentLanguage();
    /// Stores the code as it is, and tells nobody.
    static void SetCurrentLanguage(int language);
    /// The player's choice: anything but Japanese and Korean becomes English. Raises `OnChangeLanguage`.
    static void SetLanguage(int language);

    /// When the running emergency began, as the decimal text of `DateTime::ToBinary`; "0" if none is running.
    static std::string EmergencyLeftTime();
    static void SetEmergencyLeftTime(std::string binaryTime);

    static std::string CurrentPlayerID();
    static void SetCurrentPlayerID(std::string id);
    static std::string CurrentPetID();
    static void SetCurrentPetID(std::string id);
    static std::string CurrentBatID();
    static void SetCurrentBatID(std::string id);

    static int TopClearedStageID();
    static void SetTopClearedStageID(int id);
    static int LastPlayedStageID();
    static void SetLastPlayedStageID(int id);
    static int LastClearedStageID();
    static void SetLastClearedStageID(int id);
    /// The dungeon level in progress; 0 for none.
    static int CurrentDungeonID();
    static void SetCurrentDungeonID(int id);
    /// How many of its waves have been cleared.
    static int CurrentDungeonWave();
    static void SetCurrentDungeonWave(int wave);

    static StageRecord& StageRecordData();
    static StageProgress& GetStageProgress(int id) { return StageRecordData().GetProgress(id); }
    static void SaveStageRecordData();

    /// The ball type saved for slot 2, 3 or 4; empty for none. The slots are outside backup and restore.
    static std::string BaseBallSlot(int slot);
    /// Other slots are ignored. Raises `OnChangeBaseBallSlot`.
    static void SetBaseBallSlot(int slot, std::string baseballID);
    static std::string BaseBallSlot_2() { return BaseBallSlot(2); }
    static std::string BaseBallSlot_3() { return BaseBallSlot(3); }
    static std::string BaseBallSlot_4() { return BaseBallSlot(4); }

    /// Every single saved value as text, by key: for tools.
    static std::vector<std::pair<std::string, std::string>> SavedValues();
    /// For tools: writes a value by its key, through its setter, so that it keeps within the same bounds as in play.
    /// False for an unknown key, a text that is not of the value's kind, or a batter, pet or bat that the tables don't
    /// know.
    static bool SetSavedValue(std::string_view key, const std::string& text);

    /// Marks the end of a change. Every write has been stored already, so there is nothing left to do.
    static void SerializeJsonDataCommit() {}
    /// Called once the tables are loaded. The saved values are loaded by the cloud manager, so there is nothing to do.
    static void Release() {}
    /// Takes one fuel, if there is any.
    bool SetLeftHeart();

    /// The plain-text data file, which is no part of the save.
    const std::string& GetDataPath() const { return dataPath; }
    /// Empties that file; the player's progress stays.
    void ResetDataFile() const;
    void LoadGameDataFile();
    void SavedGameDataFile() const;
    void LoadJsonData(const std::vector<uint8_t>& gameData);
    /// `jsonGameData` is never filled: the save lives in the preferences.
    void LoadJsonGameData() {}
    /// Entries of `jsonGameData`. A missing one is logged, and gives -1, the default or null.
    int64_t GetJsonDataInt64(const std::string& keyName) const;
    int GetJsonDataInt32(const std::string& keyName) const { return static_cast<int>(GetJsonDataInt64(keyName)); }
    std::string GetJsonDataString(const std::string& keyName, const std::string& defaultString) const;
    const JsonList* GetJsonDataList(const std::string& keyName) const;
    const JsonDictionary* GetJsonDataDictionary(const std::string& keyName) const;

    static Event<> OnChangeLanguage;
    static Event<int> OnChangeBaseBallSlot;

    int EarnGold = 0;
    int EarnBrain = 0;
    /// The chests picked up, in order: 0 silver, 1 golden.
    std::vector<int> EarnBoxList;
    int ResultScore = 0;
    /// What the batter's health and the time left added to `ResultScore` at the end; the time's may be negative.
    int ResultHealthBonus = 0, ResultTimeBonus = 0;
    int ResultStar = 0;
    int CurrentZombieKill = 0;
    int CurrentObjectDestroy = 0;

    /// Rolling places, from 0 to 99, in the three drop tables.
    int SpawnBrainZombiePosition = 0;
    int SpawnBoxBrainPosition = 0;
    int SpawnBoxTreasurePosition = 0;
    int PlayerSlotCount = 0;
    int TotalFuel = 0;
    int SelectedDungeonLevel = 0;
    int DailyDungeonKeyCount = 0;

    /// The game clock: local time as of the last `Initialize`, running on scaled time since.
    Kestrix::DateTime CurrentDateTime;
    std::string savedStringGameData;
    JsonDictionary jsonGameData;

private:
    template <class T>
    const T* FindJsonData(const std::string& keyName) const;

    bool dateTimeInit = false;
    std::string dataPath;
};
