#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <optional>

#include "data/main_root.h"
#include "data/persistence/cloud_manager.h"
#include "data/persistence/encrypt_prefs.h"
#include "data/state/client_data_settings.h"
#include "data_run.h"
#include "drive/driver.h"
#include "engine/core/content.h"
#include "services/preferences/preferences.h"
#include "services/storage/files.h"

namespace {

namespace fs = std::filesystem;
using Client = ClientDataSettings;

/// The real game at its start menu, with a moment for its messages to open.
struct Launch : Driver {
    Launch(const TempFolder& home, const TempFolder& cloud)
        : Driver({.dataFolder = home.Path(), .scene = "QuickStart", .settings = {{"CloudFolder", cloud.Path()}}}) {
        EXPECT_TRUE(WaitUntil([] { return MainRoot::CurrentScene() == SceneReason::MainLobbyScene; }, 5));
        Wait(1);
    }

    bool Shows(std::string_view text) { return Execute("dump widgets").json.find(text) != std::string::npos; }
    /// Dismisses every message that is open or waiting.
    void Dismiss() {
        for (int message = 0; message < 6 && Execute("tap UIMessagePopup/MessageOkSprite").ok; ++message) Wait(1);
    }
};

/// The file as sqlite3 sees it, as a tester with it at hand would change it.
struct Table {
    explicit Table(const fs::path& file) { sqlite3_open(file.c_str(), &connection); }
    ~Table() { sqlite3_close(connection); }

    std::optional<std::string> Text(const std::string& sql, const std::string& key = {}) {
        sqlite3_stmt* statement = nullptr;
        std::optional<std::string> text;
        if (sqlite3_prepare_v2(connection, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK) {
            sqlite3_bind_text(statement, 1, key.c_str(), -1, SQLITE_TRANSIENT);
            if (sqlite3_step(statement) == SQLITE_ROW && sqlite3_column_text(statement, 0)) {
                text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
            }
        }
        sqlite3_finalize(statement);
        return text;
    }
    bool Run(const std::string& sql, const std::string& first = {}, const std::string& second = {}) {
        sqlite3_stmt* statement = nullptr;
        bool done = sqlite3_prepare_v2(connection, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK;
        if (done) {
            sqlite3_bind_text(statement, 1, first.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(statement, 2, second.c_str(), -1, SQLITE_TRANSIENT);
            done = sqlite3_step(statement) == SQLITE_DONE;
        }
        sqlite3_finalize(statement);
        return done;
    }
    std::optional<std::string> Value(const std::string& name) {
        return Text("SELECT value FROM preferences WHERE key = ?1", name);
    }

    sqlite3* connection = nullptr;
};

/// The name under which a saved value is stored.
std::string NameOf(const char* key) {
    const TempFolder scratch;
    const BareRun run(scratch);
    return Kestrix::EncryptPrefs::EncryptKey(key);
}

/// Another letter of Base64 at `at`, so that the text stays Base64 of the same length.
void ChangeLetter(std::string& text, std::size_t at) {
    text[at] = text[at] == 'A' ? 'B' : 'A';
}

class SaveRepairs : public testing::Test {
protected:
    /// Progress, in the save and in its last good copy.
    void Play() {
        Launch game(home, cloud);
        Client::SetTotalGold(5985);
        Client::SetTotalCash(23);
        Client::SetTopClearedStageID(104);
    }

    TempFolder home, cloud;
};

TEST_F(SaveRepairs, AValueChangedAnywhereComesBackFromTheCopyWhichNeverTakesIt) {
    const std::string gold = NameOf("TotalGold");
    std::string renamed = gold;
    ChangeLetter(renamed, 3);
    // The vector's letters, which still decrypt to a number, then the cipher text's, then the suffix's; the value
    // under another name (-1), and the name itself changed (-2).
    for (const int at : {2, 5, 20, 43, 45, -1, -2}) {
        SCOPED_TRACE(at);
        const TempFolder fresh;
        Play();
        // The text that the copy ends with.
        std::string damaged;
        for (const bool copyToo : {false, true}) {
            // With both names changed, nothing says which value the rows were.
            if (at == -2 && copyToo) break;
            for (const char* file : {"preferences.db", "preferences.good.db"}) {
                if (std::string(file) == "preferences.good.db" && !copyToo) continue;
                Table table(home / file);
                std::string text = *table.Value(gold);
                if (at == -2) {
                    ASSERT_TRUE(table.Run("UPDATE preferences SET key = ?2 WHERE key = ?1", gold, renamed));
                } else if (at == -1) {
                    // The value moved to another name: only the seal knows that it is not that name's.
                    const std::string cash = NameOf("TotalCash");
                    ASSERT_TRUE(table.Run("UPDATE preferences SET value = ?2 WHERE key = ?1", cash, text));
                    text = *table.Value(cash);
                } else {
                    ChangeLetter(text, at);
                    ASSERT_TRUE(table.Run("UPDATE preferences SET value = ?2 WHERE key = ?1", gold, text));
                }
                damaged = text;
            }
            const Log::Capture log;
            Launch game(home, cloud);
            const char* key = at == -1 ? "your jewels" : "your gold";
            if (!copyToo) {
                EXPECT_EQ(Client::TotalGold(), 5985);
                EXPECT_EQ(Client::TotalCash(), 23);
                EXPECT_TRUE(game.Shows(fmt::format("Taken back from its last good copy: {}.", key)));
                game.Dismiss();
            } else {
                EXPECT_EQ(at == -1 ? Client::TotalCash() : Client::TotalGold(), at == -1 ? 500 : 10000);
                EXPECT_TRUE(game.Shows(fmt::format("damaged beyond repair and starts afresh: {}.", key)));
                game.Dismiss();
                // Long enough for the copy to be renewed; the quit renews it again.
                game.Wait(6);
            }
        }
        // The copy still holds the damaged text, never the stand-in, and knows it to be damaged; a changed name
        // never reaches it.
        fs::copy_file(home / "preferences.good.db", fresh / "preferences.db");
        const Log::Capture log;
        const Preferences alone(fresh.Path());
        if (at == -2) {
            EXPECT_NE(alone.GetString(gold, "none"), "none");
            EXPECT_FALSE(alone.HasKey(renamed));
        } else {
            const std::string name = at == -1 ? NameOf("TotalCash") : gold;
            ASSERT_TRUE(alone.HasKey(name));
            EXPECT_EQ(std::get<std::string>(alone.All().find(name)->second), damaged);
            EXPECT_EQ(alone.GetString(name, "none"), "none");
        }
        fs::remove_all(home.Path());
        fs::create_directory(home.Path());
    }
}

TEST_F(SaveRepairs, ASaveOfAnOlderBuildReadsAsBeforeAndGainsItsSeals) {
    Play();
    for (const char* file : {"preferences.db", "preferences.good.db"}) {
        Table table(home / file);
        table.Run("ALTER TABLE preferences DROP COLUMN seal");
    }
    {
        const Log::Capture log;
        Launch game(home, cloud);
        EXPECT_EQ(Client::TotalGold(), 5985);
        EXPECT_EQ(Client::TopClearedStageID(), 104);
        EXPECT_FALSE(log.Contains("damaged"));
    }
    Table table(home / "preferences.db");
    EXPECT_EQ(table.Text("SELECT count(*) FROM preferences WHERE seal IS NULL"), "0");
    EXPECT_GT(std::stoi(table.Text("SELECT count(*) FROM preferences").value_or("0")), 20);
}

/// A launch killed as soon as it has loaded the save, before a tick could commit anything or tell anyone.
void LaunchAndKill(const TempFolder& home) {
    const pid_t child = fork();
    if (child == 0) {
        new Preferences(home.Path());
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
}

TEST_F(SaveRepairs, ARebuiltSaveKeepsItsJournalAndItsNoticeUntilAStartMenuShowsIt) {
    Play();
    fs::resize_file(home / "preferences.db", fs::file_size(home / "preferences.db") / 2);
    LaunchAndKill(home);
    // Like every save, it keeps a write-ahead journal.
    const std::string header = Files::Read(home / "preferences.db").value_or("").substr(0, 20);
    ASSERT_EQ(header.size(), 20u);
    EXPECT_EQ(header[18], 2);
    EXPECT_EQ(header[19], 2);
    {
        const Log::Capture log;
        Launch game(home, cloud);
        EXPECT_EQ(Client::TotalGold(), 5985);
        EXPECT_TRUE(game.Shows("so it has been rebuilt"));
        EXPECT_FALSE(game.Shows("can't be saved"));
        game.Dismiss();
    }
    const Log::Capture log;
    Launch game(home, cloud);
    EXPECT_FALSE(game.Shows("rebuilt"));
}

TEST_F(SaveRepairs, WithNoCopyToHelpTheMessageNamesWhatStartsAfreshAndTheBackup) {
    Play();
    {
        Launch game(home, cloud);
        CloudManager::SaveCloud();
        game.Wait(0.5f);
    }
    // The copy missing or damaged too, and then the backup damaged as well, which a restore would refuse.
    for (const int harm : {0, 1, 2}) {
        SCOPED_TRACE(harm);
        const bool copyDamagedToo = harm == 1, backupDamagedToo = harm == 2;
        if (harm > 0) Play();
        if (copyDamagedToo) {
            fs::resize_file(home / "preferences.good.db", fs::file_size(home / "preferences.good.db") / 2);
        } else {
            fs::remove(home / "preferences.good.db");
        }
        if (backupDamagedToo) fs::resize_file(cloud / "backup.save", fs::file_size(cloud / "backup.save") / 2);
        fs::resize_file(home / "preferences.db", fs::file_size(home / "preferences.db") / 2);
        const Log::Capture log;
        Launch game(home, cloud);
        EXPECT_FALSE(game.Shows("last good copy"));
        if (game.Shows("and nothing of it could be read.")) {
            // Naming every value would only say at length that the whole game starts again.
            EXPECT_TRUE(game.Shows("All of your progress starts afresh."));
            EXPECT_FALSE(game.Shows("Starting afresh: "));
            EXPECT_EQ(Client::TotalGold(), 10000);
            EXPECT_EQ(Client::TopClearedStageID(), 0);
        } else {
            EXPECT_TRUE(game.Shows("so it has been rebuilt from what could still be read."));
            EXPECT_TRUE(game.Shows("Starting afresh: "));
            EXPECT_TRUE(Client::TotalGold() != 10000 || game.Shows("your gold"));
            EXPECT_TRUE(Client::TopClearedStageID() != 0 || game.Shows("your furthest stage"));
        }
        EXPECT_EQ(game.Shows("You have a backup: you can restore it from the options."), !backupDamagedToo);
        game.Dismiss();
    }
}

TEST_F(SaveRepairs, ChangesKeptBesideAReadOnlySaveComeBackWithoutClaimingALoss) {
    Play();
    {
        ReadOnly lock(home / "preferences.db");
        if (!lock.Holds()) GTEST_SKIP() << "this file system can't make a file read-only";
        const Log::Capture log;
        Launch game(home, cloud);
        Client::SetTotalGold(6919);
        Client::SetTopClearedStageID(105);
        game.Wait(1);
    }
    ASSERT_TRUE(fs::exists(home / "preferences.unsaved.db"));
    const Log::Capture log;
    Launch game(home, cloud);
    EXPECT_EQ(Client::TotalGold(), 6919);
    EXPECT_EQ(Client::TopClearedStageID(), 105);
    EXPECT_FALSE(game.Shows("lost its latest changes"));
    EXPECT_FALSE(log.Contains("older than its last good copy"));
}

}  // namespace

TEST_F(SaveRepairs, AnInstallWhoseIdIsDamagedGoesOnRenewingItsOwnBackup) {
    // The id changed in its value, or under another name.
    for (const bool renamed : {false, true}) {
        SCOPED_TRACE(renamed);
        const TempFolder here, there;
        {
            Launch game(here, there);
            Client::SetTotalGold(5985);
            CloudManager::SaveCloudSync_NoPopup();
            game.Tick();
        }
        const auto backupBefore = ReadFile(there / "backup.save");
        ASSERT_TRUE(backupBefore);
        {
            Table table(here / "preferences.db");
            std::string id = *table.Value("Cloud.InstallId");
            ChangeLetter(id, 0);
            ASSERT_TRUE(renamed
                            ? table.Run("UPDATE preferences SET key = 'Cloud.InstallIdX' WHERE key = 'Cloud.InstallId'")
                            : table.Run("UPDATE preferences SET value = ?1 WHERE key = 'Cloud.InstallId'", id));
        }
        const Log::Capture log;
        Launch game(here, there);
        EXPECT_FALSE(game.Shows("damaged")) << "the player has nothing to be told";
        Client::SetTotalGold(6001);
        CloudManager::SaveCloudSync_NoPopup();
        game.Tick();
        EXPECT_NE(ReadFile(there / "backup.save"), backupBefore) << "a silent backup renews the install's own backup";
        EXPECT_FALSE(fs::exists(there / "backup.save.replaced"));
    }
}
