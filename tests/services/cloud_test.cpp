/*
 * Tests a backup kept in a shared folder by letting several installs, each with its own settings,
 * preferences and result queue, save to and load from one path. Answers to SignIn, Save and Load
 * arrive through the queue: a callback stores the outcome in answer when Deliver runs, and Await
 * takes it out again. An install therefore handles one request at a time, and answer has to be
 * empty before the next.
 */
#include <gtest/gtest.h>

#include "services/cloud/folder_cloud.h"
#include "services/preferences/preferences.h"
#include "services/result_queue.h"
#include "services/settings/settings.h"
#include "services/storage/files.h"
#include "support/temp_folder.h"

using Value = CloudVariable::Value;

namespace {

/// One machine's copy of the game.
struct Install {
    // With waitForDisk set, one Deliver after a request is enough to get its answer. Without it
    // the write goes on beside play, and the caller has to tick until it is done.
    explicit Install(const std::filesystem::path& cloudFolder, bool waitForDisk = true)
        : cloud(cloudFolder, settings, preferences, results, waitForDisk) {
        // Both callbacks hold this, so an Install must stay where it was built and can't be copied
        // or moved.
        cloud.onSaveComplete.Add([this](bool success) { answer = success; });
        cloud.onLoadComplete.Add([this](bool success) { answer = success; });
    }

    // Two achievements are listed so that a test can unlock one and see the other stay locked.
    Settings WriteSettings() const {
        data.Write("shipped.xml", R"(<Settings><Achievements><A id="bat"/><A id="ball"/></Achievements></Settings>)");
        return Settings(data / "shipped.xml", {});
    }

    // Leaves answer empty for the next request. If Deliver brought nothing, value() throws, so a
    // lost answer fails the test instead of passing for false.
    bool Await() {
        EXPECT_FALSE(answer) << "answered from inside the call";
        results.Deliver();
        return std::exchange(answer, std::nullopt).value();
    }
    bool SignIn() {
        cloud.SignIn(false, [this](bool success) { answer = success; });
        return Await();
    }
    bool Save() {
        cloud.Save();
        return Await();
    }
    bool Load() {
        cloud.Load();
        return Await();
    }
    // Asking again for a known key gives the variable already there, with its value and type;
    // tests look keys up a second time without repeating the type.
    CloudVariable& Variable(const std::string& key, Value initial = 0, PersistenceType type = PersistenceType::Latest) {
        return cloud.Variable(key, type, initial, initial);
    }

    // The order matters: members are built from the top down, settings reads a file in data, and
    // cloud refers to the three members above it. Destruction runs the other way, so cloud goes
    // while they still exist.
    TempFolder data;
    Settings settings = WriteSettings();
    Preferences preferences{data.Path()};
    ResultQueue results;
    FolderCloud cloud;
    std::optional<bool> answer;
};

struct FolderCloudTest : testing::Test {
    void SetUp() override { ASSERT_TRUE(home.SignIn() && away.SignIn()); }

    // Declared first so that the folder exists before both installs and outlasts them.
    TempFolder shared;
    Install home{shared.Path()};
    Install away{shared.Path()};
};

TEST_F(FolderCloudTest, CarriesEveryTypeAndTellsWhichKeysTheBackupLacks) {
    // Values that a careless text format would spoil: INT64_MAX has no exact double, 0.1 is a
    // different number as float and as double, and the string holds multi-byte letters and a line
    // break.
    const std::pair<Value, Value> initialAndSaved[] = {
        {false, true}, {0, -5},    {std::int64_t{0}, INT64_MAX},
        {0.0f, 0.1f},  {0.0, 0.1}, {std::string(), std::string("좀비\n")}};
    const auto variable = [](Install& install, const Value& initial) -> CloudVariable& {
        // The variant's index is the key, so each type gets a variable of its own.
        return install.Variable(std::to_string(initial.index()), initial);
    };
    for (const auto& [initial, saved] : initialAndSaved) {
        variable(home, initial).Set(saved);
        variable(away, initial);
    }
    home.Variable("never set");
    away.Variable("never set");
    ASSERT_TRUE(home.Save() && away.Load());
    for (const auto& [initial, saved] : initialAndSaved) {
        EXPECT_EQ(variable(away, initial).Get(), saved);
        EXPECT_TRUE(variable(away, initial).WasInBackup());
    }
    // Declared on both sides but set on neither, so the save left it out, and the load can tell
    // that apart from a stored zero.
    EXPECT_FALSE(away.Variable("never set").WasInBackup());
}

TEST_F(FolderCloudTest, ABackupWrittenBesidePlayIsAnsweredOnceWrittenAndAQuitWaitsForIt) {
    const CloudVariable& gold = away.Variable("gold");
    home.Variable("gold").Set(5);
    ASSERT_TRUE(home.Save());
    {
        Install game(shared.Path(), false);
        ASSERT_TRUE(game.SignIn());
        game.Variable("gold").Set(1);
        game.cloud.Save();
        // The write in hand is this install's own, whether or not it has reached the file yet.
        EXPECT_FALSE(game.cloud.HoldsForeignSave());
        // Polls for at least 5 s before giving up. EndTick lets the cloud notice the finished
        // write and Deliver hands over its answer, so both are needed in each round.
        for (int tick = 0; tick < 5000 && !game.answer; ++tick) {
            usleep(1000);
            game.cloud.EndTick();
            game.results.Deliver();
        }
        EXPECT_EQ(game.answer, true);
        ASSERT_TRUE(away.Load());
        EXPECT_EQ(gold.Get(), Value(1));
        // This install never restored home's save, so writing over it kept a copy.
        EXPECT_TRUE(std::filesystem::exists(shared / "backup.save.replaced"));

        game.Variable("gold").Set(2);
        // No tick follows. The block ends here, and destroying the install has to finish the write
        // before away loads.
        game.cloud.Save();
    }
    ASSERT_TRUE(away.Load());
    EXPECT_EQ(gold.Get(), Value(2));
}

TEST_F(FolderCloudTest, SettlesEachKeyByItsPersistenceType) {
    using enum PersistenceType;
    // Home sets 5 between setBefore and setAfter. Latest takes 5 over an earlier 9 but keeps a
    // later 1; Highest keeps 9 over 5 and takes 5 over 1; Lowest keeps 1. In the last case away
    // holds only its initial 0, which is lower than 5 but was never set, so 5 wins.
    const struct {
        const char* key;
        PersistenceType type;
        std::optional<int> setBefore, setAfter;
        int expected;
    } cases[] = {{"older", Latest, 9, {}, 5},       {"newer", Latest, {}, 1, 1}, {"higher", Highest, 9, {}, 9},
                 {"not higher", Highest, {}, 1, 5}, {"lower", Lowest, 1, {}, 1}, {"only initial", Lowest, {}, {}, 5}};
    for (const auto& c : cases) {
        CloudVariable& own = away.Variable(c.key, 0, c.type);
        if (c.setBefore) own.Set(*c.setBefore);
        home.Variable(c.key, 0, c.type).Set(5);
        // Moves the clock on, so that a value set afterwards is really the later one.
        usleep(10);
        if (c.setAfter) own.Set(*c.setAfter);
    }
    ASSERT_TRUE(home.Save() && away.Load());
    for (const auto& c : cases) EXPECT_EQ(away.Variable(c.key).Get(), Value(c.expected)) << c.key;
}

TEST_F(FolderCloudTest, AMissingOrDamagedBackupRestoresNothing) {
    const CloudVariable& gold = away.Variable("gold", 7);
    EXPECT_FALSE(away.Load());
    home.Variable("gold").Set(-12345);
    ASSERT_TRUE(home.Save());
    std::string text = *Files::Read(shared / "backup.save");
    // Turns -12345 into -92345. The length and the format stay intact, so only a check of the
    // contents can notice the change.
    shared.Write("backup.save", text.replace(text.find("-12345"), 2, "-9"));
    EXPECT_FALSE(away.Load());
    EXPECT_EQ(gold.Get(), Value(7));
    // Home wrote this file, but with its text altered it no longer counts as home's own.
    EXPECT_TRUE(home.cloud.HoldsForeignSave());
}

TEST_F(FolderCloudTest, AnotherInstallsSaveIsForeignUntilRestoredAndIsKeptWhenOverwritten) {
    EXPECT_FALSE(away.cloud.HoldsForeignSave());
    home.Variable("gold").Set(1);
    ASSERT_TRUE(home.Save());
    EXPECT_FALSE(home.cloud.HoldsForeignSave());
    EXPECT_TRUE(away.cloud.HoldsForeignSave());
    ASSERT_TRUE(away.Load());
    EXPECT_FALSE(away.cloud.HoldsForeignSave());

    // A restore covers only the save that was read: home's next one is foreign again, though no
    // value has changed.
    ASSERT_TRUE(home.Save());
    EXPECT_TRUE(away.cloud.HoldsForeignSave());
    const auto homes = Files::Read(shared / "backup.save");
    ASSERT_TRUE(away.Save());
    EXPECT_EQ(Files::Read(shared / "backup.save.replaced"), homes);
}

TEST_F(FolderCloudTest, AchievementsAndScoresWaitForASignInAndOnlyRise) {
    // The parent folder doesn't exist yet, so signing in fails until it is created; what was
    // unlocked and scored before then has to be kept and handed in later.
    Install offline(shared / "drive/cloud");
    offline.cloud.UnlockAchievement(1);
    offline.cloud.SubmitScore("kills", 40);
    offline.cloud.SubmitScore("kills", 30);
    EXPECT_FALSE(offline.SignIn());
    EXPECT_FALSE(offline.Save());
    std::filesystem::create_directory(shared / "drive");
    ASSERT_TRUE(offline.SignIn());

    Install other(shared / "drive/cloud");
    // Lower than the 40 already shared, so signing in must raise this install's best instead of
    // lowering the shared one.
    other.cloud.SubmitScore("kills", 10);
    ASSERT_TRUE(other.SignIn());
    EXPECT_EQ(other.cloud.BestScore("kills"), 40);
    EXPECT_FALSE(other.cloud.IsAchievementUnlocked(0));
    EXPECT_TRUE(other.cloud.IsAchievementUnlocked(1));

    // A damaged list is set aside before this machine's standings take its place.
    const Log::Capture log;
    // The closing brace is left out, so the text is no valid JSON.
    const std::string damaged = R"({"score/kills": 9)";
    Files::WriteAtomically(shared / "drive/cloud/standings.json", damaged);
    ASSERT_TRUE(other.SignIn());
    EXPECT_EQ(Files::Read(shared / "drive/cloud/standings.json.damaged"), damaged);
    EXPECT_EQ(other.cloud.BestScore("kills"), 40);
}

}  // namespace
