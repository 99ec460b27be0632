/*
 * Launches the game over temporary folders and checks what a player's progress lives through:
 * kills, quits, damaged values, files and journals, a disk that refuses writes, and backups that
 * are missing, spoiled or from another install. A typical test writes known values with
 * MakeProgress, ends that launch, harms a file, launches again and compares with ExpectProgress.
 * The inner blocks matter: a launch or BareRun must be gone before its database is copied,
 * replaced or opened by the next one.
 */
#include <sys/resource.h>

#include <csignal>

#include "data/persistence/aes_encryptor.h"
#include "data/persistence/cloud_manager.h"
#include "data/persistence/encrypt_prefs.h"
#include "data/platform/network_status.h"
#include "data/state/client_data_settings.h"
#include "data/state/saved_state.h"
#include "data/tables/baseball_data_settings.h"
#include "data/tables/level_design_data_settings.h"
#include "data/tables/monster_data_settings.h"
#include "data/tables/pet_data_settings.h"
#include "data/tables/player_data_settings.h"
#include "data_run.h"
#include "drive/driver.h"
#include "engine/core/content.h"
#include "presentation/ui/gui_manager.h"
#include "services/cloud/cloud_backup.h"
#include "services/crypto/crypto.h"
#include "services/device/headless_device.h"
#include "services/preferences/preferences.h"
#include "services/storage/files.h"

namespace {

using Client = ClientDataSettings;
namespace EncryptPrefs = Kestrix::EncryptPrefs;

/// The real game at its start menu.
struct Launch : Driver {
    Launch(const TempFolder& data, const TempFolder& cloud)
        : Driver({.dataFolder = data.Path(), .scene = "QuickStart", .settings = {{"CloudFolder", cloud.Path()}}}) {
        // An ASSERT can't be used in a constructor, so a start menu that isn't reached in time is
        // noted as a failure and the test goes on.
        EXPECT_TRUE(WaitUntil([] { return MainRoot::CurrentScene() == SceneReason::MainLobbyScene; }, 5));
        Tick();
    }

    /// Waits for a message, checks its text, and taps a button of it.
    void Answer(std::string_view message, std::string_view button) {
        Wait(1);
        EXPECT_NE(Execute("dump").json.find(message), std::string::npos) << message;
        EXPECT_TRUE(Execute(fmt::format("tap UIMessagePopup/Message{}Sprite", button)).ok) << message;
    }
};

// Answers whether the value saved under the key decrypts and then parses as the record. A missing
// text, an empty result and a SerializationError all count as unreadable; an exception of another
// type isn't caught and would fail the test.
template <class Record>
bool Readable(const char* key) {
    const auto text = EncryptPrefs::Find<std::string>(key);
    try {
        return text && SavedState::Record<Record>::ToCloudValue(*text, {}).has_value();
    } catch (const Kestrix::SerializationError&) {
        return false;
    }
}

class Saves : public testing::Test {
protected:
    std::string Backup() const { return ReadFile(cloud / "backup.save").value_or(""); }

    // New for each test: home is the main install, away a second one, and cloud the folder where
    // both keep backup.save.
    TempFolder home, away, cloud;
};

/// Changes something in every record and in each kind of single value.
void MakeProgress() {
    Client::SetTotalGold(777);
    Client::SetCurrentPetID("PET_2_1");
    Client::GetStageProgress(100).SetStar(2);
    PlayerData& player = PlayerDataSettings::instance->DicPlayerData["CHA_2_1"];
    player.GetCostumeProgress(2).Owned = 1;
    player.SetCurrentCostumeID(2);
    // CurrentPet follows the ID set above, so the experience goes to PET_2_1; with the two
    // swapped, the pet chosen before would gain it.
    PetDataSettings::CurrentPet().SetCurrentExp(1500);
    PlayerDataSettings::CurrentBat().SetCurrentSkillLevel(3);
    BaseballDataSettings::instance->DicBaseballData["BaseballBomb"].SetCurrentSkillLevel(4);
    MonsterDataSettings::instance->DicMonsterData[100].SetWantedType(CollectionType::CLAIM);
    LevelDesignDataSettings::AchieveRecordData().GetProgress(1000).SetAchieveReward(2);
}

// Mirrors MakeProgress, so the two must change together. Only the stage stars vary, because a
// damaged StageRecord starts again at 0 while the other values must still match.
void ExpectProgress(int stars = 2) {
    EXPECT_EQ(Client::TotalGold(), 777);
    EXPECT_EQ(Client::CurrentPetID(), "PET_2_1");
    EXPECT_EQ(Client::GetStageProgress(100).StarCount, stars);
    const PlayerData& player = PlayerDataSettings::instance->DicPlayerData["CHA_2_1"];
    EXPECT_EQ(player.GetCostumeProgress(2).Owned, 1);
    EXPECT_EQ(player.CurrentCostumeID(), 2);
    EXPECT_EQ(PetDataSettings::CurrentPet().CurrentExp(), 1500);
    EXPECT_EQ(PlayerDataSettings::CurrentBat().CurrentSkillLevel(), 3);
    EXPECT_EQ(BaseballDataSettings::instance->DicBaseballData["BaseballBomb"].CurrentSkillLevel(), 4);
    EXPECT_EQ(MonsterDataSettings::instance->DicMonsterData[100].WantedType(), CollectionType::CLAIM);
    EXPECT_EQ(LevelDesignDataSettings::AchieveRecordData().GetProgress(1000).AchieveReward, 2);
}

TEST_F(Saves, AFirstLaunchHasTheStartingPurseAndItems) {
    const Launch game(home, cloud);
    EXPECT_EQ(std::tuple(Client::TotalGold(), Client::TotalCash(), Client::TotalBrain()), std::tuple(10000, 500, 10));
    EXPECT_EQ(PlayerDataSettings::CurrentPlayer().Owned(), 1);
    EXPECT_EQ(PlayerDataSettings::CurrentBat().Owned(), 1);
    EXPECT_EQ(PetDataSettings::CurrentPet().Owned(), 1);
    EXPECT_EQ(BaseballDataSettings::instance->DicBaseballData["BaseballDefault"].Owned(), 1);
    EXPECT_EQ(PlayerDataSettings::instance->DicPlayerData["CHA_2_1"].Owned(), 0);
}

TEST_F(Saves, ProgressSurvivesAKillAndThenAnOrderlyQuit) {
    // Runs in the child process that EXPECT_EXIT makes, since SIGKILL ends the process at once and
    // no destructor runs. The tick must therefore have committed the changes. Of the two launches
    // that follow, the first recovers from the kill and the second reads what an orderly quit
    // left.
    const auto playAndDie = [&] {
        Launch game(home, cloud);
        MakeProgress();
        game.Tick();
        std::raise(SIGKILL);
    };
    EXPECT_EXIT(playAndDie(), testing::KilledBySignal(SIGKILL), "");
    for (int launches = 0; launches < 2; ++launches) {
        const Launch game(home, cloud);
        ExpectProgress();
    }
}

TEST_F(Saves, ABackupCarriesTheSaveToAnInstallThatLeavesItAloneUntilAsked) {
    {
        Launch game(home, cloud);
        MakeProgress();
        CloudManager::AskSaveCloud();
        game.Answer("Back up your progress?", "Yes");
        game.Answer("Your data has been backed up to the 'Cloud Folder'", "Ok");
    }
    const std::string backup = Backup();
    {
        Launch game(away, cloud);
        Client::SetTotalGold(5);
        // The backup came from the other install, so a silent backup from this one must leave its
        // bytes alone. Otherwise a new install with 5 gold would wipe out the progress kept there.
        CloudManager::SaveCloudSync_NoPopup();
        game.Tick();
        EXPECT_EQ(Backup(), backup);

        CloudManager::AskLoadCloud();
        game.Answer("Restore your backup?", "Yes");
        game.Answer("Restored with data from the 'Cloud Folder'", "Ok");
        game.Answer("Relaunch the app.", "Ok");
        EXPECT_FALSE(game.IsRunning());
    }
    const Launch game(away, cloud);
    ExpectProgress();
    CloudManager::SaveCloudSync_NoPopup();
    EXPECT_NE(Backup(), backup) << "once restored, it is this install's to renew";
}

TEST_F(Saves, RestoringAMissingOrDamagedBackupChangesNothing) {
    Launch game(home, cloud);
    for (const bool damaged : {false, true}) {
        if (damaged) {
            // The backup gets 1 gold before it is cut in half, so a restore that took the gold
            // from it would show up as 1 instead of 777.
            Client::SetTotalGold(1);
            CloudManager::SaveCloud();
            cloud.Write("backup.save", Backup().substr(0, Backup().size() / 2));
        }
        MakeProgress();
        const auto before = Services::Prefs().All();
        CloudManager::LoadCloudSync();
        game.Answer(damaged ? "The backup is damaged, so nothing was restored." : "There is no backup to restore yet.",
                    "Ok");
        ExpectProgress();
        EXPECT_EQ(Services::Prefs().All(), before);
    }
}

TEST_F(Saves, TheBackupsMessagesAreInThePlayersLanguage) {
    struct Case {
        int language;
        const char *missing, *backedUp, *damaged;
    };
    Launch game(home, cloud);
    for (const Case& words : {
             Case{22, "復元できるバックアップがまだありません。", "データを'Cloud Folder'にバックアップしました",
                  "バックアップが壊れているため、何も復元されませんでした。"},
             Case{23, "아직 복원할 백업이 없습니다.", "데이터를 'Cloud Folder'에 백업했습니다",
                  "백업이 손상되어, 아무것도 복원하지 않았습니다."},
             Case{10, "There is no backup to restore yet.", "Your data has been backed up to the 'Cloud Folder'",
                  "The backup is damaged, so nothing was restored."},
         }) {
        Client::SetLanguage(words.language);
        std::filesystem::remove(cloud / "backup.save");
        CloudManager::LoadCloudSync();
        game.Answer(words.missing, "Ok");
        CloudManager::SaveCloudSync();
        game.Answer(words.backedUp, "Ok");
        cloud.Write("backup.save", Backup().substr(0, Backup().size() / 2));
        CloudManager::LoadCloudSync();
        game.Answer(words.damaged, "Ok");
    }
}

TEST_F(Saves, ARestoreKeepsWhatTheBackupLacksOrHoldsUnreadably) {
    Launch game(home, cloud);
    MakeProgress();
    // Of these three entries the cash can be read and the other two can't, and the remaining keys
    // are missing. So the cash becomes 42 and everything in ExpectProgress must stay.
    CloudBackup backup;
    backup.entries = {
        {"TotalCash", {42, 1}}, {"StageRecord", {std::string("AAAA"), 1}}, {"CurrentPetID", {std::string("?"), 1}}};
    cloud.Write("backup.save", backup.Encode());

    const Log::Capture log;
    CloudManager::LoadCloud();
    game.Wait(0.1f);
    EXPECT_EQ(Client::TotalCash(), 42);
    ExpectProgress();
    EXPECT_TRUE(log.Contains("the backup of StageRecord is damaged"));
}

TEST_F(Saves, ADamagedRecordIsKeptAsideAndNeverSilentlyReplacesItsBackup) {
    {
        Launch game(home, cloud);
        MakeProgress();
        CloudManager::SaveCloudSync_NoPopup();
    }
    std::string damagedText;
    {
        const BareRun disk(home);
        // The record is cut before it is encrypted again, so the text still decrypts and it takes
        // the record's reader to notice. Saved through the preferences, the cut text reaches the
        // last good copy too, so no copy can mend it and the stage falls back to 0 stars.
        EncryptPrefs::SetString("StageRecord", EncryptPrefs::GetString("StageRecord").substr(0, 60));
        damagedText = Services::Prefs().GetString(EncryptPrefs::EncryptKey("StageRecord"));
    }
    {
        const Log::Capture log;
        const Launch game(home, cloud);
        EXPECT_TRUE(log.Contains("the saved StageRecord is damaged"));
        ExpectProgress(0);
        CloudManager::SaveCloudSync_NoPopup();
    }
    EXPECT_NE(ReadFile(home / "unreadable.txt").value_or("").find(damagedText), std::string::npos);

    // By now the stand-in has been saved, and looks as sound as any record.
    Launch game(home, cloud);
    CloudManager::SaveCloudSync_NoPopup();
    CloudManager::LoadCloud();
    game.Wait(0.1f);
    ExpectProgress();
}

TEST_F(Saves, ADamagedDatabaseLosesNothing) {
    {
        const Launch game(home, cloud);
        MakeProgress();
    }
    // These bytes are no database at all, so the progress has to come from the last good copy
    // beside it.
    home.Write("preferences.db", std::string(4096, 'x'));
    const Log::Capture log;
    const Launch game(home, cloud);
    EXPECT_TRUE(log.Contains("preferences.db"));
    ExpectProgress();
}

/// The keys that a bad sector strikes in the tests below, each read back as the game reads it.
const std::pair<const char*, bool (*)()> kStruck[] = {
    {"TotalGold", [] { return EncryptPrefs::Find<int>("TotalGold").has_value(); }},
    {"TotalCash", [] { return EncryptPrefs::Find<int>("TotalCash").has_value(); }},
    {"TopClearedStageID", [] { return EncryptPrefs::Find<int>("TopClearedStageID").has_value(); }},
    {"StageRecord", [] { return Readable<StageRecord>("StageRecord"); }},
    {"PlayerRecord", [] { return Readable<PlayerRecord>("PlayerRecord"); }},
};

/// Changes one letter in the middle of each struck value in the save alone, as a bad sector would, choosing a letter
/// that the cipher or the record's reader notices, and answers the damaged texts by key. The last good copy is left
/// as it was, unless `copyToo`.
std::map<std::string, std::string> StrikeValues(const TempFolder& home, bool copyToo) {
    // Taken before BareRun opens the folder, because closing the run renews the copy with the
    // damaged values. Writing these bytes back afterwards leaves the damage in the save alone.
    const std::optional<std::string> copy = ReadFile(home / "preferences.good.db");
    std::map<std::string, std::string> damaged;
    {
        const BareRun disk(home);
        const Log::Capture quiet;
        for (const auto& [key, readable] : kStruck) {
            const std::string name = EncryptPrefs::EncryptKey(key), sound = Services::Prefs().GetString(name);
            // Some changed letters still give a readable value, so letters are tried until the
            // reader refuses one. Each try starts from the sound text, so just one letter differs
            // at the end. With an A in the middle, the first try writes z, as A would change
            // nothing, and the second B.
            for (const char letter : std::string_view("ABCDEFGHIJKLMNOPQRSTUVWXYZ")) {
                std::string text = sound;
                text[text.size() / 2] = text[text.size() / 2] == letter ? 'z' : letter;
                Services::Prefs().SetString(name, text);
                if (!readable()) break;
            }
            EXPECT_FALSE(readable()) << key;
            damaged[key] = Services::Prefs().GetString(name);
        }
    }
    if (!copyToo) home.Write("preferences.good.db", *copy);
    return damaged;
}

TEST_F(Saves, DamagedValuesComeBackFromTheLastGoodCopyAndThePlayerIsTold) {
    {
        Launch game(home, cloud);
        MakeProgress();
        Client::SetTotalCash(38);
        Client::SetTopClearedStageID(105);
    }
    const auto damaged = StrikeValues(home, false);
    {
        const Log::Capture log;
        Launch game(home, cloud);
        ExpectProgress();
        EXPECT_EQ(Client::TotalCash(), 38);
        EXPECT_EQ(Client::TopClearedStageID(), 105);
        EXPECT_TRUE(log.Contains("the saved TotalGold is damaged: it has been taken from the last good copy"));
        game.Wait(1);
        EXPECT_NE(game.Execute("dump").json.find("Taken back from its last good copy: your gold, your jewels, your "
                                                 "furthest stage, your stage stars and scores and your batters."),
                  std::string::npos);
        for (const auto& [key, text] : damaged) {
            EXPECT_NE(ReadFile(home / "unreadable.txt").value_or("").find(text), std::string::npos) << key;
        }
    }
    // The mended values must have been written back to the save, so this launch finds nothing
    // damaged and has nothing to report.
    const Log::Capture log;
    const Launch game(home, cloud);
    ExpectProgress();
    EXPECT_FALSE(log.Contains("damaged"));
}

TEST_F(Saves, AValueThatTheCopyCantMendStartsAfreshWithoutSpreadingToTheCopy) {
    {
        Launch game(home, cloud);
        MakeProgress();
    }
    const auto damaged = StrikeValues(home, true);
    {
        const Log::Capture log;
        Launch game(home, cloud);
        EXPECT_EQ(Client::TotalGold(), 10000);
        game.Wait(1);
        EXPECT_NE(game.Execute("dump").json.find("damaged beyond repair and starts afresh: your gold"),
                  std::string::npos);
        // Long enough for the copy to be renewed during play, and then at the quit.
        Client::SetTotalGold(10001);
        game.Wait(70);
    }
    // By the next launch the stand-in reads as sound as any value, and still it stays out of the copy.
    for (const int brains : {54, 55}) {
        Launch game(home, cloud);
        EXPECT_EQ(Client::TotalGold(), 10001);
        // A new number of brains in each launch gives the copy something to take up. The 55 read
        // from it at the end proves that it was renewed in the last launch, while its gold was
        // still held back.
        Client::SetTotalBrain(brains);
        game.Wait(70);
    }
    // The copy still holds the damaged text, for whoever can mend it, rather than the stand-in.
    const TempFolder copyAlone;
    std::filesystem::copy_file(home / "preferences.good.db", copyAlone / "preferences.db");
    // Under the main file's name and with no copy beside it, the copy is read for what it holds
    // itself. The BareRun on an unrelated folder supplies what EncryptKey needs without touching
    // home.
    const Preferences copy(copyAlone.Path());
    const BareRun disk(away);
    EXPECT_EQ(copy.GetString(EncryptPrefs::EncryptKey("TotalGold")), damaged.at("TotalGold"));
    std::string brains = copy.GetString(EncryptPrefs::EncryptKey("TotalBrain"));
    // A stored int is Base64 cipher text followed by INT_POSTFIX, which has to come off before
    // decoding. EncryptPrefs would read the preferences of the current run, not this copy.
    ASSERT_TRUE(brains.ends_with(EncryptPrefs::INT_POSTFIX));
    brains.resize(brains.size() - EncryptPrefs::INT_POSTFIX.size());
    EXPECT_EQ(Kestrix::AesEncryptor::DecryptAs<int>(*Crypto::FromBase64(brains)), 55) << "the copy was renewed";
}

TEST_F(Saves, AJournalLostAfterAKillKeepsAtLeastTheLastGoodCopy) {
    const struct {
        const char* name;
        void (*harm)(const std::filesystem::path& journal);
    } cases[] = {
        {"lost", [](const std::filesystem::path& journal) { std::filesystem::remove(journal); }},
        {"emptied", [](const std::filesystem::path& journal) { std::filesystem::resize_file(journal, 0); }},
        {"cut in half",
         [](const std::filesystem::path& journal) {
             std::filesystem::resize_file(journal, std::filesystem::file_size(journal) / 2);
         }},
        {"a flipped bit",
         [](const std::filesystem::path& journal) {
             std::string bytes = *ReadFile(journal);
             bytes[bytes.size() / 2] ^= 0x10;
             Files::WriteAtomically(journal, bytes);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TempFolder data;
        const auto playAndDie = [&] {
            Launch game(data, cloud);
            MakeProgress();
            game.Wait(10);
            // The progress has to be on disk outside the journal before the kill, or harming the
            // journal would lose it. ExpectProgress leaves out the cash set next, which has no
            // such promise.
            Services::Prefs().WaitForDisk();
            // What follows the last fold may go with the journal.
            Client::SetTotalCash(1);
            game.Tick();
            std::raise(SIGKILL);
        };
        EXPECT_EXIT(playAndDie(), testing::KilledBySignal(SIGKILL), "");
        const std::filesystem::path journal = data / "preferences.db-wal";
        if (std::filesystem::exists(journal)) c.harm(journal);
        const Launch game(data, cloud);
        ExpectProgress();
    }
}

TEST_F(Saves, ASaveOlderThanItsCopyGivesWayToTheCopyAndThePlayerIsTold) {
    {
        const Launch game(home, cloud);
        Client::SetTotalGold(5);
    }
    const std::string older = *ReadFile(home / "preferences.db");
    {
        const Launch game(home, cloud);
        MakeProgress();
    }
    // As a copy of the folder that missed the journal would leave it.
    home.Write("preferences.db", older);
    // A journal left behind would not belong to the older database put in place here. If the quit
    // has already cleared it away, remove simply does nothing.
    std::filesystem::remove(home / "preferences.db-wal");
    const Log::Capture log;
    Launch game(home, cloud);
    ExpectProgress();
    EXPECT_TRUE(log.Contains("is older than its last good copy"));
    game.Wait(1);
    EXPECT_NE(game.Execute("dump").json.find("taken up its last good copy"), std::string::npos);
}

/// A backup as another program might have written it: a hash line, then the JSON of these entries.
std::string BackupOf(const std::vector<std::tuple<std::string, std::string, std::string>>& entries) {
    std::string values;
    for (const auto& [key, type, value] : entries) {
        // The value goes in as raw JSON, so a text has to arrive with its quotes, see Quoted, and
        // odd numbers such as 1e30 pass through unchanged.
        values += fmt::format("{}\"{}\": {{\"type\": \"{}\", \"value\": {}, \"time\": 1}}", values.empty() ? "" : ",",
                              key, type, value);
    }
    const std::string body = fmt::format("{{\"writer\": \"x\", \"revision\": \"y\", \"values\": {{{}}}}}\n", values);
    // The hash covers the body with its closing newline. It is made last, as a change to the body
    // afterwards would make the whole backup count as damaged.
    return Crypto::Sha256(Crypto::BytesOf(body)) + '\n' + body;
}

std::string Quoted(const std::string& text) {
    return '"' + text + '"';
}

TEST_F(Saves, ARestoreRefusesWhatNoPlayCouldReachAndSaysTheBackupIsDamaged) {
    {
        Launch game(home, cloud);
        MakeProgress();
    }
    StageRecord tooManyStars;
    tooManyStars.GetProgress(100).StarCount = 7;
    const std::string unknownPet = Quoted(SavedState::Text::ToCloudString(std::string("PET_NOBODY")));
    // 2147483648 is one more than an int holds, and 4294967295 would wrap round to -1 in 32 bits.
    // The 5000 nested brackets would take a reader that calls itself for each level deep into the
    // stack. The pet ID and the record are encoded properly, so their content alone is wrong.
    const struct {
        const char* key;
        const char* type;
        std::string value;
    } refused[] = {
        {"TotalGold", "int", "4294967295"},
        {"TotalGold", "int", "2147483648"},
        {"TotalGold", "int", "1e30"},
        {"TotalGold", "int", "-5"},
        {"TotalGold", "int", "12.5"},
        {"TotalGold", "text", "\"777\""},
        {"TotalGold", "int", std::string(5000, '[') + std::string(5000, ']')},
        {"TotalBrain", "int", "-1"},
        {"TopClearedStageID", "int", "99999"},
        {"CurrentPetID", "text", unknownPet},
        {"StageRecord", "text", Quoted(SavedState::Record<StageRecord>::ToCloudString(tooManyStars))},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(fmt::format("{} {}", c.key, c.value));
        // The sound cash beside each refused value shows that one bad entry spoils neither the
        // others nor the restore as a whole.
        cloud.Write("backup.save", BackupOf({{c.key, c.type, c.value}, {"TotalCash", "int", "42"}}));
        {
            Launch game(home, cloud);
            const Log::Capture log;
            CloudManager::LoadCloudSync();
            game.Answer("Restored with data from the 'Cloud Folder'", "Ok");
            game.Answer("Part of the backup is damaged, so this stays as it was: ", "Ok");
            game.Answer("Relaunch the app.", "Ok");
            EXPECT_TRUE(log.Contains(fmt::format("the backup of {} is damaged", c.key)));
        }
        const Launch game(home, cloud);
        ExpectProgress();
        EXPECT_EQ(Client::TotalCash(), 42);
        EXPECT_EQ(Client::TotalBrain(), 10);
        EXPECT_EQ(Client::TopClearedStageID(), 0);
        // Back to the starting purse, so that the 42 in the next round can't be left over from
        // this one.
        Client::SetTotalCash(500);
    }

    // Whatever spoils the file as a whole restores nothing at all.
    const std::string spoiled[] = {
        BackupOf({{"TotalGold", "bignum", "1"}}),
        BackupOf({}),
        BackupOf({{"TotalGold", "int", "1"}}).replace(0, 1, "0"),
    };
    // An unknown type, a backup without values and a hash that doesn't fit its body each condemn
    // the whole file, where a bad value above cost its own entry only.
    for (const std::string& text : spoiled) {
        cloud.Write("backup.save", text);
        Launch game(home, cloud);
        const auto before = Services::Prefs().All();
        CloudManager::LoadCloudSync();
        game.Answer("The backup is damaged, so nothing was restored.", "Ok");
        EXPECT_EQ(Services::Prefs().All(), before);
    }
}

TEST_F(Saves, WhatAFailingDiskRefusedIsSavedOnceItWorksAgain) {
    const auto playAndDie = [&] {
        Launch game(home, cloud);
        const Log::Capture log;
        // Going over the file size limit raises SIGXFSZ, which would end the process. Ignored, it
        // lets the write fail with an error, as on a full disk.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit sound{};
        getrlimit(RLIMIT_FSIZE, &sound);
        // Just the soft limit drops to 0. The hard limit keeps its value, or an ordinary process
        // couldn't raise the soft one again below.
        const rlimit full{0, sound.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
        MakeProgress();
        game.Wait(1);
        setrlimit(RLIMIT_FSIZE, &sound);
        game.Wait(10);
        // The kill depends on the logged failure: if no write was refused, the function returns
        // and EXPECT_EXIT fails. SIGKILL also rules out that an orderly quit does the saving,
        // which leaves the retry during the wait.
        if (log.Contains("can't save to")) std::raise(SIGKILL);
    };
    EXPECT_EXIT(playAndDie(), testing::KilledBySignal(SIGKILL), "");
    const Launch game(home, cloud);
    ExpectProgress();
}

TEST_F(Saves, ABadTableStopsStartUpBeforeAnythingIsSaved) {
    const TempFolder content;
    content.Write("tables/bats.xml", "<BatTable>\n<Bat ID='BAT_C_1' Price='cheap'/></BatTable>");
    const Log::Capture log;
    BareRun run(home);
    Content::Mount(content.Path());
    Scene::Get().Load("QuickStart");
    run.engine.Run(0.1f);
    EXPECT_TRUE(log.Contains("tables/bats.xml:2: Bat BAT_C_1: Price=\"cheap\""));
    EXPECT_TRUE(run.engine.Aborted());
    EXPECT_NE(MainRoot::CurrentScene(), SceneReason::MainLobbyScene);
    // The keys are looked up after the shutdown, so that a save made while quitting would be
    // noticed too.
    run.engine.Shutdown();
    EXPECT_FALSE(EncryptPrefs::HasKey("TotalGold") || EncryptPrefs::HasKey("PlayerRecord"));
}

TEST_F(Saves, TheAutomaticCloudLoadFallsBackToTheLocalSave) {
    {
        const DataRun run(home);
        Client::SetTotalGold(123);
    }
    // No backup in the one, no sign-in to the other.
    for (const auto& cloudFolder : {cloud.Path(), cloud / "not/mounted"}) {
        BareRun run(home, {{"CloudFolder", cloudFolder}});
        // Set before the engine runs, because the managers load the save once it ticks. Neither
        // folder gives a backup, and the 123 gold of the local save must still be loaded.
        run.AddDataManagers()->GetComponent<CloudManager>()->autoCloudLoad = true;
        run.engine.Run(0.1f);
        EXPECT_EQ(Client::TotalGold(), 123);
    }
}

TEST_F(Saves, ResultCodesSayWhatWentWrongAndAreGivenOnce) {
    using enum RESULT_CODE;
    std::vector<RESULT_CODE> codes;
    const auto note = [&](RESULT_CODE code) { codes.push_back(code); };
    BareRun run(home, {{"CloudFolder", cloud / "not/mounted"}});
    // Asked before there are data managers, this save gets ERROR_DATA_NOT_LOADED. The same call
    // after the load gets ERROR_NOT_SIGNED_IN, and the sign-in to a folder whose parent is missing
    // gets ERROR_UNKNOWN.
    CloudManager::SaveCloud(note);
    run.AddDataManagers();
    run.engine.Tick();
    CloudManager::SaveCloud(note);
    CloudManager::SignInCloud(note);
    run.engine.Tick();

    // The status object is created before the run so that it can notice the lost connection while
    // the engine turns. The same failing sign-in is then reported as ERROR_NETWORK_FAILED.
    Kestrix::NetworkStatus::Instance();
    dynamic_cast<HeadlessDevice&>(Services::Machine()).reachability = Reachability::NotReachable;
    run.engine.Run(0.6f);
    CloudManager::SignInCloud(note);
    run.engine.Tick();

    // With the parent folder in place the sign-in works, although the device still reports no
    // connection. The two saves asked for in a row each get their own SUCCESS, which makes six
    // codes for the six calls that pass note.
    std::filesystem::create_directory(cloud / "not");
    CloudManager::SignInCloud();
    run.engine.Tick();
    CloudManager::SaveCloud(note);
    CloudManager::SaveCloud(note);
    run.engine.Run(0.1f);
    EXPECT_EQ(codes, (std::vector{ERROR_DATA_NOT_LOADED, ERROR_NOT_SIGNED_IN, ERROR_UNKNOWN, ERROR_NETWORK_FAILED,
                                  SUCCESS, SUCCESS}));
}

}  // namespace
