#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <map>
#include <optional>

#include "data/main_root.h"
#include "data/persistence/cloud_manager.h"
#include "data/state/client_data_settings.h"
#include "drive/driver.h"
#include "engine/core/log.h"
#include "services/preferences/preferences.h"
#include "services/services.h"
#include "services/startup_error.h"
#include "services/storage/data_folder.h"
#include "services/storage/files.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using Client = ClientDataSettings;

/// The real game, from its logo to its start menu.
struct Launch : Driver {
    Launch(const TempFolder& home, const TempFolder& cloud)
        : Driver({.dataFolder = home.Path(), .settings = {{"CloudFolder", cloud.Path()}}}) {
        started = WaitUntil([] { return MainRoot::CurrentScene() == SceneReason::MainLobbyScene; }, 20);
        Wait(2);
    }

    bool Shows(std::string_view text) { return Execute("dump widgets").json.find(text) != std::string::npos; }

    bool started = false;
};

/// What is at a path, without following a link.
enum class Kind { Absent, File, Link, Other };

Kind KindOf(const fs::path& path) {
    std::error_code error;
    switch (fs::symlink_status(path, error).type()) {
        case fs::file_type::not_found: return Kind::Absent;
        case fs::file_type::regular: return Kind::File;
        case fs::file_type::symlink: return Kind::Link;
        default: return Kind::Other;
    }
}

enum class Harm { Truncate, FlipBits, ReadOnly, Remove, Enlarge, Pipe, LinkOut, LinkToNowhere, LinkToFolder };

/// Does that to a file or folder; a read-only one stays so while `lock` lives. A link leads into `outside`: to the file
/// `X`, which holds what was at `path` until then, to `nowhere`, which doesn't exist, or to the folder `folder`.
void Apply(Harm harm, const fs::path& path, std::optional<ReadOnly>& lock, const fs::path& outside = {}) {
    const auto replace = [&](const fs::path& target) {
        if (fs::is_regular_file(fs::symlink_status(path))) {
            fs::rename(path, outside / "X");
        } else {
            fs::remove_all(path);
            std::ofstream(outside / "X") << "not a save\n";
        }
        fs::create_directory(outside / "folder");
        fs::create_symlink(target, path);
    };
    switch (harm) {
        case Harm::Enlarge: fs::resize_file(path, 70 << 20); break;
        case Harm::Pipe:
            fs::remove_all(path);
            mkfifo(path.c_str(), 0644);
            break;
        case Harm::LinkOut: replace(outside / "X"); break;
        case Harm::LinkToNowhere: replace(outside / "nowhere"); break;
        case Harm::LinkToFolder: replace(outside / "folder"); break;
        case Harm::Truncate: fs::resize_file(path, fs::file_size(path) / 2); break;
        case Harm::FlipBits: {
            // In a database, the kind of its second page; in the options, the setting.
            std::string bytes = *Files::Read(path);
            bytes[bytes.size() > 4096 ? 4096 : bytes.size() * 3 / 4] ^= 0xff;
            Files::WriteAtomically(path, bytes);
            break;
        }
        case Harm::ReadOnly: lock.emplace(path); break;
        case Harm::Remove: fs::remove(path); break;
    }
}

/// A data folder and a cloud folder that hold some progress.
struct Player {
    Player() {
        Launch game(home, cloud);
        Client::SetTotalGold(777);
        CloudManager::SaveCloud();
        game.Wait(0.1f);
    }

    TempFolder home, cloud;
};

TEST(DamagedFiles, TheGameStartsAndSaysWhatHappenedToItsSaveOrOptionsAndLosesNothing) {
    const struct {
        const char* file;
        Harm harm;
        const char* told;
        /// What the next launch has, once the disk works again.
        int goldKept;
        /// Where nothing at all can be written, nothing of this launch can be kept.
        bool onAFullDisk = false;
    } cases[] = {
        {"preferences.db", Harm::Truncate, "it has been rebuilt", 888},
        {"preferences.db", Harm::FlipBits, "it has been rebuilt", 888},
        {"preferences.db", Harm::ReadOnly, "can't be saved", 888},
        {"preferences.db", Harm::Remove, "it has been rebuilt", 888},
        {"", Harm::ReadOnly, "can't be saved", 777},
        {"preferences.db", Harm::Truncate, "can't be saved", 777, true},
        {"preferences.db", Harm::Remove, "can't be saved", 777, true},
        {"plonkfield.xml", Harm::Truncate, "can't make sense of", 888},
        {"plonkfield.xml", Harm::FlipBits, "can't make sense of", 888},
        {"plonkfield.xml", Harm::ReadOnly, "", 888},
        {"plonkfield.xml", Harm::Remove, "", 888},
    };
    for (const auto& c : cases) {
        const std::string label = fmt::format("{} {} {}", c.file, static_cast<int>(c.harm), c.onAFullDisk);
        const Player player;
        const TempFolder &home = player.home, &cloud = player.cloud;
        const fs::path path = home / c.file;
        std::optional<ReadOnly> lock, fullDisk;
        Apply(c.harm, path, lock);
        if (c.onAFullDisk) fullDisk.emplace(home.Path());
        if ((lock && !lock->Holds()) || (fullDisk && !fullDisk->Holds())) {
            GTEST_SKIP() << "this file system can't make a file read-only";
        }
        const std::optional<std::string> harmed = Files::Read(path);
        {
            const Log::Capture log;
            Launch game(home, cloud);
            ASSERT_TRUE(game.started) << label;
            EXPECT_EQ(Client::TotalGold(), 777) << label;
            EXPECT_TRUE(log.Contains(c.told) || game.Shows(c.told)) << label;
            Client::SetTotalGold(888);
            game.Wait(1);
        }
        // Whatever was damaged is still there, where it was or set aside.
        if (harmed && !fs::is_directory(path)) {
            EXPECT_TRUE(Files::Read(path) == harmed || Files::Read(path.string() + ".damaged") == harmed) << label;
        }
        lock.reset();
        fullDisk.reset();
        const Log::Capture log;
        const Launch game(home, cloud);
        EXPECT_EQ(Client::TotalGold(), c.goldKept) << label;
        EXPECT_TRUE(fs::exists(home / "plonkfield.xml")) << label;
    }
}

/// Every file of a folder, by name.
std::map<std::string, std::string> ContentsOf(const fs::path& folder) {
    std::map<std::string, std::string> contents;
    for (const auto& entry : fs::directory_iterator(folder)) {
        contents[entry.path().filename().string()] = Files::Read(entry.path()).value_or("(unreadable)");
    }
    return contents;
}

TEST(DamagedFiles, AReadOnlyFolderThatAKillLeftBehindIsPlayedFromItsNewestSaveWithoutAChange) {
    const struct {
        /// Whether the killed run had made the lock file, which an older build's folder may lack.
        bool withLock;
        /// Whether the index that SQLite keeps beside its journal survived too.
        bool withIndex;
        /// Whether there is no temporary folder to read the journal through, so that it can't be read at all.
        bool nowhereToReadIt = false;
    } cases[] = {{false, false}, {false, true}, {true, false}, {true, true}, {false, false, true}};
    for (const auto& c : cases) {
        const std::string label = fmt::format("lock {} index {} {}", c.withLock, c.withIndex, c.nowhereToReadIt);
        const Player player;
        const TempFolder left;
        {
            // The newest gold is only in the journal when the game is killed.
            Launch game(player.home, player.cloud);
            Client::SetTotalGold(999);
            game.Wait(0.1f);
            // A tick that ends while the journal is being folded leaves its writes to the next tick's commit, and the
            // ticks of a test come faster than the disk.
            Services::Prefs().Save();
            // A fold that the last tick left to the disk's thread would change the files while they are copied, which
            // a kill, that leaves them all at one moment, never does.
            Services::Prefs().WaitForDisk();
            ASSERT_GT(fs::file_size(player.home / "preferences.db-wal"), 0u);
            for (const auto& entry : fs::directory_iterator(player.home.Path())) {
                const std::string name = entry.path().filename().string();
                if ((name == "lock" && !c.withLock) || (name.ends_with("-shm") && !c.withIndex)) continue;
                fs::copy(entry.path(), left / name, fs::copy_options::recursive);
            }
        }
        // With the lock and the index, SQLite can go on writing to the files that are there, so the save works.
        const bool saves = c.withLock && c.withIndex && !c.nowhereToReadIt;
        std::optional<ReadOnly> lock(std::in_place, left.Path());
        if (!lock->Holds()) GTEST_SKIP() << "this file system can't make a folder read-only";
        const auto before = ContentsOf(left.Path());
        if (c.nowhereToReadIt) {
            // The file alone would be an older save, which playing on would overwrite.
            const std::string temporary = getenv("TMPDIR") ? getenv("TMPDIR") : "";
            setenv("TMPDIR", (left / "gone").c_str(), 1);
            try {
                const Log::Capture log;
                const Launch game(left, player.cloud);
                ADD_FAILURE() << label;
            } catch (const StartupError& error) {
                EXPECT_PRED_FORMAT2(testing::IsSubstring, "can't read", error.what());
            }
            temporary.empty() ? unsetenv("TMPDIR") : setenv("TMPDIR", temporary.c_str(), 1);
        } else {
            const Log::Capture log;
            Launch game(left, player.cloud);
            ASSERT_TRUE(game.started) << label;
            EXPECT_EQ(Client::TotalGold(), 999) << label;
            Client::SetTotalGold(888);
            game.Wait(2);
            EXPECT_EQ(game.Shows("can't be saved"), !saves) << label;
        }
        if (!saves) {
            EXPECT_TRUE(ContentsOf(left.Path()) == before) << label;
        }
        lock.reset();
        const Log::Capture log;
        const Launch game(left, player.cloud);
        EXPECT_EQ(Client::TotalGold(), saves ? 888 : 999) << label;
    }
}

TEST(DamagedFiles, AFolderPlayedWithoutItsLockIsSavedToOnceItTakesWritesAgain) {
    const Player player;
    fs::remove(player.home / "lock");
    std::optional<ReadOnly> lock(std::in_place, player.home.Path());
    if (!lock->Holds()) GTEST_SKIP() << "this file system can't make a folder read-only";
    {
        const Log::Capture log;
        Launch game(player.home, player.cloud);
        ASSERT_TRUE(game.started);
        Client::SetTotalGold(888);
        game.Wait(2);
        EXPECT_TRUE(game.Shows("can't be saved"));
        lock.reset();
        game.Wait(2);
        EXPECT_TRUE(log.Contains("saving works again"));
        EXPECT_TRUE(fs::exists(player.home / "lock"));
    }
    const Log::Capture log;
    const Launch game(player.home, player.cloud);
    EXPECT_EQ(Client::TotalGold(), 888);
}

TEST(DamagedFiles, AGamePlayedWithoutTheLockLeavesTheFolderToTheGameThatTakesIt) {
    const Player player;
    fs::remove(player.home / "lock");
    std::optional<ReadOnly> lock(std::in_place, player.home.Path());
    if (!lock->Holds()) GTEST_SKIP() << "this file system can't make a folder read-only";
    std::optional<DataFolder> other;
    auto before = ContentsOf(player.home.Path());
    {
        const Log::Capture log;
        Launch game(player.home, player.cloud);
        ASSERT_TRUE(game.started);
        Client::SetTotalGold(888);
        game.Wait(2);
        lock.reset();
        other.emplace(player.home.Path());
        before["lock"] = "";
        game.Wait(2);
    }
    EXPECT_TRUE(ContentsOf(player.home.Path()) == before);
    other.reset();
    const Log::Capture log;
    const Launch game(player.home, player.cloud);
    EXPECT_EQ(Client::TotalGold(), 777);
}

TEST(DamagedFiles, ADamagedOrLockedCloudFolderRestoresNothingAndIsOverwrittenOnlyWhenAsked) {
    const struct {
        const char* file;
        Harm harm;
        const char* told;
        /// What the player reads.
        const char* shown;
    } cases[] = {
        {"backup.save", Harm::Truncate, "is damaged", "The backup is damaged"},
        {"backup.save", Harm::FlipBits, "is damaged", "The backup is damaged"},
        {"", Harm::Remove, "there is no", "There is no backup"},
        {"", Harm::ReadOnly, "can't use the cloud folder", "Would you like to sign in"},
        {"backup.save", Harm::Enlarge, "is too large", "The backup is too large"},
        {"backup.save", Harm::Pipe, "not a file", "The backup is not a file"},
        {"backup.save", Harm::LinkOut, "not a file", "The backup is not a file"},
        {"backup.save", Harm::LinkToNowhere, "not a file", "The backup is not a file"},
        {"backup.save", Harm::LinkToFolder, "not a file", "The backup is not a file"},
    };
    for (const auto& c : cases) {
        const std::string label = fmt::format("{} {}", c.file, static_cast<int>(c.harm));
        const Player player;
        const TempFolder outside;
        const fs::path backup = player.cloud / "backup.save";
        std::optional<ReadOnly> lock;
        if (c.harm == Harm::Remove) {
            fs::remove_all(player.cloud.Path());
        } else {
            Apply(c.harm, player.cloud / c.file, lock, outside.Path());
        }
        const auto outsideBefore = ContentsOf(outside.Path());
        const Kind kind = KindOf(backup);
        if (lock && !lock->Holds()) GTEST_SKIP() << "this file system can't make a folder read-only";
        const std::optional<std::string> harmed = Files::Read(backup);

        const Log::Capture log;
        Launch game(player.home, player.cloud);
        ASSERT_TRUE(game.started) << label;
        CloudManager::LoadCloudSync();
        game.Wait(1);
        EXPECT_TRUE(log.Contains(c.told)) << label;
        EXPECT_TRUE(game.Shows(c.shown)) << label;
        EXPECT_EQ(Client::TotalGold(), 777) << label;
        EXPECT_TRUE(game.IsRunning()) << label;

        Client::SetTotalGold(888);
        CloudManager::SaveCloudSync_NoPopup();
        game.Wait(0.1f);
        // A backup that is gone is simply made again; a damaged one is left alone.
        if (harmed) {
            EXPECT_TRUE(Files::Read(backup) == harmed) << label;
        }

        // Asked to, it keeps what it replaces.
        std::optional<RESULT_CODE> result;
        CloudManager::SaveCloud([&](RESULT_CODE code) { result = code; });
        game.Wait(0.1f);
        EXPECT_EQ(result, lock ? RESULT_CODE::ERROR_NOT_SIGNED_IN : RESULT_CODE::SUCCESS) << label;
        if (harmed && !lock) {
            EXPECT_TRUE(Files::Read(player.cloud / "backup.save.replaced") == harmed) << label;
        }
        // Whatever was there instead is kept as it was, and what a link leads to is never touched.
        if (kind != Kind::File && kind != Kind::Absent) {
            EXPECT_EQ(KindOf(player.cloud / "backup.save.replaced"), kind) << label;
            EXPECT_EQ(KindOf(backup), Kind::File) << label;
        }
        EXPECT_TRUE(ContentsOf(outside.Path()) == outsideBefore) << label;
    }
}

/// Whether something of that kind is still in the folder under that name or set aside under another from it.
bool Keeps(const fs::path& folder, const std::string& name, Kind kind) {
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().filename().string().starts_with(name) && KindOf(entry.path()) == kind) return true;
    }
    return false;
}

TEST(DamagedFiles, ALinkOrAPipeInPlaceOfTheSavesFilesIsNeverFollowedAndLosesNothing) {
    const struct {
        const char* file;
        Harm harm;
        /// What the log says; the lock is not played past.
        const char* told;
        bool refused = false;
    } cases[] = {
        {"lock", Harm::LinkOut, "lock is a link", true},
        {"lock", Harm::LinkToNowhere, "lock is a link", true},
        {"lock", Harm::Pipe, "lock is not a file", true},
        {"preferences.db", Harm::LinkOut, "doesn't follow"},
        {"preferences.db", Harm::LinkToNowhere, "doesn't follow"},
        {"preferences.db", Harm::LinkToFolder, "doesn't follow"},
        {"preferences.db", Harm::Pipe, "not a file"},
        {"preferences.db-wal", Harm::LinkOut, "not a file of the save"},
        {"preferences.db-wal", Harm::Pipe, "not a file of the save"},
        {"preferences.db-shm", Harm::LinkToNowhere, "not a file of the save"},
        {"preferences.good.db", Harm::LinkOut, "has been set aside"},
        {"preferences.good.db", Harm::Pipe, "has been set aside"},
        {"preferences.unsaved.db", Harm::Pipe, "can't be read"},
        {"unreadable.txt", Harm::LinkOut, "was not a file"},
        {"unreadable.txt", Harm::LinkToNowhere, "was not a file"},
        {"unreadable.txt", Harm::Pipe, "was not a file"},
        {"plonkfield.xml", Harm::Pipe, "can't make sense of"},
    };
    for (const auto& c : cases) {
        const std::string label = fmt::format("{} {}", c.file, static_cast<int>(c.harm));
        const Player player;
        const TempFolder outside;
        const fs::path path = player.home / c.file;
        if (!fs::exists(path)) std::ofstream(path) << "";
        std::optional<ReadOnly> unused;
        Apply(c.harm, path, unused, outside.Path());
        const Kind kind = KindOf(path);
        const auto before = ContentsOf(outside.Path());
        {
            const Log::Capture log;
            if (c.refused) {
                try {
                    const Launch game(player.home, player.cloud);
                    ADD_FAILURE() << label;
                } catch (const StartupError& error) {
                    EXPECT_PRED_FORMAT2(testing::IsSubstring, c.told, error.what()) << label;
                }
                EXPECT_TRUE(ContentsOf(outside.Path()) == before) << label;
                continue;
            }
            Launch game(player.home, player.cloud);
            ASSERT_TRUE(game.started) << label;
            EXPECT_EQ(Client::TotalGold(), 777) << label;
            Services::Prefs().KeepAside("Probe", "what could not be read");
            Client::SetTotalGold(888);
            game.Wait(1);
            EXPECT_TRUE(log.Contains(c.told)) << label;
            EXPECT_FALSE(game.Shows("can't be saved")) << label;
        }
        EXPECT_TRUE(ContentsOf(outside.Path()) == before) << label;
        EXPECT_TRUE(Keeps(player.home.Path(), c.file, kind)) << label;
        EXPECT_NE(Files::Read(player.home / "unreadable.txt").value_or("").find("Probe"), std::string::npos) << label;

        const Log::Capture log;
        const Launch game(player.home, player.cloud);
        EXPECT_EQ(Client::TotalGold(), 888) << label;
    }
}

}  // namespace
