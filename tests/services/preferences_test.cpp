/*
 * Drives the preference store through real files in temporary folders and judges it by what
 * another `Preferences`, opened on the same folder, reads back. Many cases write a numbered
 * generation: every key gets the same text, so counting the keys that carry it tells a whole
 * commit from a torn or missing one. Changes reach the disk through EndTick, Save or the
 * destruction of the object, while Fold and WaitForDisk steer the work of moving the journal into
 * the file. Harm is done from outside, by killing a forked writer, changing bytes, deleting the
 * file or capping its size.
 */
#include "services/preferences/preferences.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>
#include <fstream>

#include "engine/core/log.h"
#include "services/preferences/preference_database.h"
#include "services/storage/files.h"
#include "support/temp_folder.h"

namespace fs = std::filesystem;

namespace {

/// Enough to spread the table over dozens of pages.
constexpr int kKeys = 400;
constexpr std::size_t kPageBytes = 4096;

// Pads the number with zeros on the left to 300 characters: 7 becomes 299 zeros and a 7. 400 such
// values make 120,000 bytes, about 30 pages.
std::string Text(int generation) {
    return fmt::format("{:0>300}", generation);
}

// Sets 401 entries that belong together. A commit that carried only some of them would show as a
// mismatch between "generation" and the keys.
void WriteGeneration(Preferences& preferences, int generation) {
    preferences.SetInt("generation", generation);
    for (int key = 0; key < kKeys; ++key) preferences.SetString(fmt::format("key{}", key), Text(generation));
}

// Gives kKeys when the generation is whole; a number in between means that keys were lost or that
// two generations are mixed.
int CountOfGeneration(const Preferences& preferences, int generation) {
    int count = 0;
    for (int key = 0; key < kKeys; ++key) count += preferences.GetString(fmt::format("key{}", key)) == Text(generation);
    return count;
}

TEST(Preferences, ValuesKeepTheirTypesAcrossRuns) {
    const TempFolder folder;
    // The explicit length carries the string past its zero byte, where construction from a bare
    // literal would stop. The quote and the dashes would upset a statement pasted together as SQL
    // text.
    const std::string odd("좀비\0'; --", 11);
    {
        Preferences preferences(folder.Path());
        preferences.SetInt("gone", 1);
        // Saved before the deletion, so that DeleteAll has to remove a row that is already on disk
        // and not just a pending change.
        preferences.Save();
        preferences.DeleteAll();
        preferences.SetInt("int", -7);
        // A float without a fraction and a string of digits are the values most easily mistaken
        // for integers when read back.
        preferences.SetFloat("whole float", 1);
        preferences.SetString("digits", "007");
        preferences.SetString("odd", odd);
    }
    const Preferences preferences(folder.Path());
    EXPECT_EQ(preferences.All(),
              (Preferences::Entries{{"int", -7}, {"whole float", 1.0}, {"digits", "007"}, {"odd", odd}}));
    // A value of another type counts as absent: "007" is not parsed, and the default 5 comes back.
    EXPECT_EQ(preferences.GetInt("digits", 5), 5);
}

TEST(Preferences, AGameQuitBeforeItSavedAnythingStartsAfreshNextTime) {
    const TempFolder folder;
    { const Preferences quitAtOnce(folder.Path()); }
    // As a run of an earlier build left it.
    PreferenceDatabase::WriteWhole(folder / "preferences.good.db", {}, 0);
    const Log::Capture log;
    {
        Preferences preferences(folder.Path());
        EXPECT_TRUE(preferences.All().empty());
        preferences.SetInt("gold", 5);
    }
    // A last good copy without entries is no sign of loss, so the start that finds it has to stay
    // silent.
    EXPECT_FALSE(log.Contains("damaged"));
    EXPECT_EQ(Preferences(folder.Path()).GetInt("gold"), 5);
}

TEST(Preferences, AKilledWriterLeavesEveryTickWholeAndNoneLost) {
    const TempFolder folder;
    for (int round = 0; round < 15; ++round) {
        int pipeEnds[2];
        ASSERT_EQ(pipe(pipeEnds), 0);
        const pid_t writer = fork();
        if (writer == 0) {
            Preferences preferences(folder.Path());
            // Goes on from the generation found on disk, so the numbers keep rising from round to
            // round. The loop has no exit: the child must not fall through into the parent's half
            // of the test.
            for (int generation = preferences.GetInt("generation") + 1;; ++generation) {
                WriteGeneration(preferences, generation);
                const std::int64_t commits = preferences.Generation();
                preferences.EndTick();
                // A tick during a fold goes with the next one.
                if (preferences.Generation() == commits) continue;
                // Reported only after the commit, so the parent can't hear of a generation that
                // isn't on disk. The kill may still fall between commit and report.
                if (write(pipeEnds[1], &generation, sizeof generation) < 0) _exit(1);
            }
        }
        // The parent has to give up its own write end, or the reads after the kill would wait
        // forever instead of meeting the end of the pipe.
        close(pipeEnds[1]);
        int committed = 0;
        const auto readReport = [&] { return read(pipeEnds[0], &committed, sizeof committed) > 0; };
        ASSERT_TRUE(readReport());
        // The writer spends most of its time committing; each round strikes at another moment.
        usleep(round * 700);
        kill(writer, SIGKILL);
        // With the child gone the last write end is closed, so the loop below drains the remaining
        // reports, keeps the newest in `committed` and ends.
        waitpid(writer, nullptr, 0);
        while (readReport()) continue;
        close(pipeEnds[0]);

        // As if it had been struck while renewing the last good copy.
        folder.Write("preferences.good.db.new-Ab12Cd", "half a copy");
        const Preferences preferences(folder.Path());
        // More than was reported is fine, since the last commit may have gone unannounced; less
        // would be a lost commit.
        EXPECT_GE(preferences.GetInt("generation"), committed);
        EXPECT_EQ(CountOfGeneration(preferences, preferences.GetInt("generation")), kKeys);
        EXPECT_FALSE(fs::exists(folder / "preferences.good.db.new-Ab12Cd"));
    }
}

TEST(Preferences, ADamagedFileIsSetAsideAndItsReadableRowsLaidOverTheLastGoodCopy) {
    const struct {
        const char* name;
        void (*damage)(std::string& bytes);
        // The fewest keys that must come back from the damaged file itself. A page holds about 13
        // rows of 300 bytes, so wrecking one may cost up to 20 of the 400 keys; cutting the file
        // in half must still leave 133.
        int minSalvaged;
    } cases[] = {
        {"header", [](std::string& bytes) { bytes.replace(0, 16, 16, 'x'); }, 0},
        {"emptied", [](std::string& bytes) { bytes.clear(); }, 0},
        {"one page", [](std::string& bytes) { bytes.replace(8 * kPageBytes, kPageBytes, kPageBytes, 'x'); },
         kKeys - 20},
        {"cut short", [](std::string& bytes) { bytes.resize(bytes.size() / 2 / kPageBytes * kPageBytes); }, kKeys / 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TempFolder folder;
        const auto play = [&](int generation) {
            Preferences preferences(folder.Path());
            WriteGeneration(preferences, generation);
        };
        play(1);
        const std::string olderCopy = *Files::Read(folder / "preferences.good.db");
        play(2);
        // With the older copy back in place the two sources can be told apart: generation 2 can
        // come only from the damaged file, generation 1 only from the copy.
        folder.Write("preferences.good.db", olderCopy);
        std::string bytes = *Files::Read(folder / "preferences.db");
        c.damage(bytes);
        folder.Write("preferences.db", bytes);

        Preferences::Entries recovered;
        {
            const Log::Capture log;
            const Preferences preferences(folder.Path());
            EXPECT_TRUE(log.Contains("is damaged"));
            EXPECT_GE(CountOfGeneration(preferences, 2), c.minSalvaged);
            // Whatever the damage, each key has a value from one source or the other, and none is
            // left out.
            EXPECT_EQ(CountOfGeneration(preferences, 1) + CountOfGeneration(preferences, 2), kKeys);
            recovered = preferences.All();
        }
        EXPECT_TRUE(Files::Read(folder / "preferences.db.damaged") == bytes);
        // The next start finds the same entries, so the recovery itself reached the disk.
        EXPECT_TRUE(Preferences(folder.Path()).All() == recovered);
    }
}

TEST(Preferences, AFileDeletedDuringPlayIsWrittenAgainWhole) {
    const TempFolder folder;
    Preferences preferences(folder.Path());
    // Two commits, because the first writes the file whole and only the second brings the journal
    // into use.
    for (const int generation : {1, 2}) {
        WriteGeneration(preferences, generation);
        preferences.EndTick();
    }
    fs::remove(folder / "preferences.db");
    // Only this key has changed since the last commit, yet the file must come back with all 402
    // entries.
    preferences.SetInt("later", 1);
    preferences.EndTick();
    EXPECT_TRUE(Preferences(folder.Path()).All() == preferences.All());
}

TEST(Preferences, TheJournalIsFoldedIntoTheFileWhilePlayGoesOn) {
    const TempFolder folder;
    Preferences preferences(folder.Path());
    // Each tick rewrites every key, some 30 pages; twice as much in all as the journal may hold. The disk keeps up.
    constexpr int kTicks = 70;
    for (int generation = 1; generation <= kTicks; ++generation) {
        WriteGeneration(preferences, generation);
        preferences.EndTick();
        preferences.WaitForDisk();
    }
    // Without folding, 70 ticks of some 30 pages would have left about 2100 pages here.
    EXPECT_LT(fs::file_size(folder / "preferences.db-wal"), 1200 * kPageBytes);
    EXPECT_EQ(CountOfGeneration(Preferences(folder.Path()), kTicks), kKeys);
}

TEST(Preferences, AFailedCommitIsReportedOnceAndRetried) {
    const TempFolder folder;
    Preferences preferences(folder.Path());
    WriteGeneration(preferences, 1);
    preferences.EndTick();
    const auto runTicks = [&] {
        for (int tick = 0; tick < 200; ++tick) preferences.EndTick();
    };
    {
        const Log::Capture log;
        rlimit usual;
        getrlimit(RLIMIT_FSIZE, &usual);
        // Only the soft limit is lowered. The hard one stays, so that the process may raise the
        // soft limit again afterwards.
        const rlimit fullDisk{kPageBytes, usual.rlim_max};
        // The signal's default action would end the process at the first write past the limit;
        // ignored, it lets the write fail with an error instead.
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &fullDisk);
        WriteGeneration(preferences, 2);
        runTicks();
        setrlimit(RLIMIT_FSIZE, &usual);
        // 200 ticks failed in a row, but the log holds a single error.
        EXPECT_EQ(log.errors.size(), 1u);
        EXPECT_TRUE(log.Contains("can't save"));
    }
    EXPECT_EQ(CountOfGeneration(Preferences(folder.Path()), 1), kKeys);
    // No value is set after the limit is lifted, so what gets written now is what the failed ticks
    // kept.
    runTicks();
    EXPECT_EQ(CountOfGeneration(Preferences(folder.Path()), 2), kKeys);
}

/// The journal's header, which changes only when the journal starts afresh.
std::string JournalHeader(const fs::path& folder) {
    std::ifstream journal(folder / "preferences.db-wal", std::ios::binary);
    // If the journal is missing or shorter than 32 bytes, the rest of the string stays zero and
    // can still be compared.
    std::string header(32, '\0');
    journal.read(header.data(), static_cast<std::streamsize>(header.size()));
    return header;
}

TEST(Preferences, AFoldStartsTheJournalAfreshSoThatTheNextCommitOnlyAppends) {
    const TempFolder folder;
    Preferences preferences(folder.Path());
    // The first commit writes the file whole; the journal begins with the second.
    for (const int tick : {1, 2}) {
        preferences.SetInt("first ticks", tick);
        preferences.EndTick();
    }
    // Each round reads the header before the fold, after it and after one more commit: it has to
    // change between the first two and hold between the last two.
    for (int generation = 1; generation <= 3; ++generation) {
        WriteGeneration(preferences, generation);
        preferences.EndTick();
        const std::string beforeFold = JournalHeader(folder.Path());
        preferences.Fold();
        preferences.WaitForDisk();
        const std::string afterFold = JournalHeader(folder.Path());
        EXPECT_NE(afterFold, beforeFold) << "the fold left the journal to be started afresh by the next commit";
        preferences.SetInt("generation", -generation);
        preferences.EndTick();
        EXPECT_EQ(JournalHeader(folder.Path()), afterFold) << "the commit after a fold started the journal itself";
    }
    const Preferences again(folder.Path());
    EXPECT_EQ(CountOfGeneration(again, 3), kKeys);
    EXPECT_EQ(again.GetInt("generation", 0), -3);
}

TEST(Preferences, TicksDuringFoldsGoWithALaterCommitAndNothingIsReported) {
    const TempFolder folder;
    const Log::Capture log;
    Preferences preferences(folder.Path());
    constexpr int kTicks = 300;
    int leftForLater = 0;
    for (int generation = 1; generation <= kTicks; ++generation) {
        WriteGeneration(preferences, generation);
        // Started right before the tick ends, so that the fold is likely to be under way when
        // EndTick wants to commit.
        if (generation % 3 == 0) preferences.Fold();
        const std::int64_t commits = preferences.Generation();
        preferences.EndTick();
        const bool committed = preferences.Generation() > commits;
        leftForLater += !committed;
        // A commit carries the ticks left to it whole.
        if (committed && generation % 25 == 0) {
            EXPECT_EQ(CountOfGeneration(Preferences(folder.Path()), generation), kKeys) << generation;
        }
    }
    // With no fold left in the way, the last EndTick can commit whatever is still pending.
    preferences.WaitForDisk();
    preferences.EndTick();
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
    EXPECT_FALSE(preferences.IsFailing());
    EXPECT_EQ(CountOfGeneration(Preferences(folder.Path()), kTicks), kKeys);
    // How many ticks were put off depends on the speed of the disk, so the number is printed and
    // not checked.
    fmt::print("{} of {} ticks went with a later one\n", leftForLater, kTicks);
}

TEST(Preferences, ASaveWithoutAJournalTakesItsFirstCommitWhileAFoldReadsIt) {
    const TempFolder folder;
    {
        Preferences preferences(folder.Path());
        preferences.SetInt("gold", 8612);
    }
    // As a rebuild of an earlier build left it: a file in SQLite's rollback mode.
    sqlite3* tester = nullptr;
    ASSERT_EQ(sqlite3_open((folder / "preferences.db").c_str(), &tester), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(tester, "PRAGMA journal_mode = DELETE", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(tester);
    const Log::Capture log;
    Preferences preferences(folder.Path());
    EXPECT_EQ(preferences.GetInt("gold"), 8612);
    // A fold holds a read of the file, as a slow disk's thread still may when the first tick ends.
    const auto reader = PreferenceDatabase::ForFolding(folder / "preferences.db");
    reader->HoldJournal();
    preferences.SetInt("gold", 8613);
    EXPECT_TRUE(preferences.Save());
    EXPECT_FALSE(preferences.IsFailing());
    reader->LetGoOfJournal();
    EXPECT_EQ(Preferences(folder.Path()).GetInt("gold"), 8613);
}

}  // namespace
