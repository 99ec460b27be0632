/*
 * Puts the whole game under rough treatment: kills in mid-write, random input, repeated stages and
 * odd window shapes. For the kills, `PlayAndKill` forks a child that plays on a temporary data
 * folder, waits for its sign over a pipe, and ends it with SIGKILL after a given delay. The test
 * then opens a new `Player` on the same folder and checks what was saved. Its main measure is that
 * the gold left plus `WorthOfPurchases` still equals `kPurse`, which a half-saved purchase would
 * upset.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <random>
#include <set>

#include "data/persistence/cloud_manager.h"
#include "data/state/client_data_settings.h"
#include "data/tables/pet_data_settings.h"
#include "data/tables/player_data_settings.h"
#include "services/cloud/cloud_backup.h"
#include "services/preferences/preferences.h"
#include "services/services.h"
#include "services/storage/files.h"
#include "support/game_test.h"
#include "support/temp_folder.h"

namespace {

// The gold that each child starts with, and so the sum that gold and goods must still make after a
// kill.
constexpr int kPurse = 900000;

/// A game on that data folder, at the start menu.
struct Player : GameTest {
    // The comma expression sets the scene in the by-value parameter before the base class receives
    // it, so a scene given by the caller is overridden.
    explicit Player(DriverOptions options) : GameTest((options.scene = "QuickStart", options)) {}
    using GameTest::Do;
    // GoogleTest leaves this pure virtual; defining it lets a `Player` be created as an ordinary
    // object inside a test.
    void TestBody() override {}
};

/// For a longer run than the usual one.
int Setting(const char* name, int usual) {
    const char* text = std::getenv(name);
    return text ? std::atoi(text) : usual;
}

/// What the things that `GoShopping` buys have cost, going by what is owned.
int WorthOfPurchases() {
    // Reads the tables of the game that is running, so a `Player` must be alive when this is
    // called.
    int worth = 0;
    const auto add = [&](auto& table) {
        for (auto& [id, row] : table) worth += row.Owned() * row.Price;
    };
    add(PlayerDataSettings::instance->DicPlayerData);
    add(PetDataSettings::instance->DicPetData);
    auto& bat = PlayerDataSettings::instance->DicBatData[ClientDataSettings::CurrentBatID()];
    // The row of each level holds the price of leaving it. A bat at level 3 has thus cost the
    // `UpgradeGold` of levels 1 and 2, and one at level 1 nothing.
    for (int level = 1; level < bat.CurrentSkillLevel(); ++level) worth += bat.DicSkillParameters[level].UpgradeGold;
    return worth;
}

// Three taps on the bat's upgrade, then two items on each of two tabs, with a backup asked for
// after each item. A kill can therefore fall between purchases, within one, or during a backup.
void GoShopping(Player& player) {
    for (int level = 1; level < 4; ++level) player.Do("tap UIMainShop/BatLevelUpButton; wait 1.1");
    for (const char* tab : {"ButtonHitter", "ButtonPitcher"}) {
        player.Do("tap UIMainShop/{}; wait 0.6", tab);
        for (int item = 0; item < 2; ++item) {
            player.Do("tap UIMainShop/SelectNextButton; wait 0.6; tap UIMainShop/SelectButton; wait 1.5");
            CloudManager::SaveCloudSync_NoPopup();
        }
    }
}

enum class Errand { Shopping, Stage, Restore };

/// Plays in a process of its own, which is killed that long after it has reached the shop. With `threadedDisk` the
/// backups are written on a thread of their own, as in the real game.
void PlayAndKill(const TempFolder& folder, uint64_t seed, Errand errand, int microseconds, bool threadedDisk = false) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    // The child must never return into the test runner, or it would go on to run the remaining
    // tests a second time. It leaves by the kill or by `_exit`, which skips the exit handlers and
    // the buffered output copied from the parent.
    if (child == 0) {
        try {
            Player player({.dataFolder = folder.Path(), .seed = seed, .threadedDisk = threadedDisk});
            player.Do("set TutorialNumber -1; set TotalGold {}", kPurse);
            player.Do("tap UIStartMenu/StoryMode; wait 1; tap UIMainLobby/ShopButton; wait 1");
            // Tells the parent that the shop is reached, so the delay doesn't include the time
            // taken to start the game.
            if (write(ready[1], "!", 1) != 1) _exit(1);
            if (errand == Errand::Stage) player.Do("stage 100; bot 60 200; wait 20");
            if (errand != Errand::Stage) GoShopping(player);
            if (errand == Errand::Restore) {
                // Back to what the last purchase's backup held, and then, as asked, out of the game.
                CloudManager::LoadCloudSync();
                player.Do("until UIMessagePopup/MessageOkSprite 5; tap UIMessagePopup/MessageOkSprite; wait 0.5");
                player.Do("until UIMessagePopup/MessageOkSprite 5; tap UIMessagePopup/MessageOkSprite");
            }
            // Keeps `player` alive once the errand is done: leaving the block would run its
            // destructor, and the game would close in good order instead of being killed.
            for (;;) pause();
        } catch (const std::exception& fault) {
            fmt::print(stderr, "{}\n", fault.what());
        }
        _exit(1);
    }
    // With the parent's writing end closed, `read` returns 0 if the child dies before its sign;
    // otherwise it would wait forever.
    close(ready[1]);
    char sign = 0;
    // Not an ASSERT, which would return here and leave the child neither killed nor reaped.
    EXPECT_EQ(read(ready[0], &sign, 1), 1);
    close(ready[0]);
    usleep(microseconds);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    // A child that failed has left through `_exit(1)`, and so isn't mistaken for one that was
    // killed while playing.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
}

TEST(Robustness, AKillAtAnyMomentLeavesAWholeSave) {
    std::mt19937 random(1);
    std::set<int> worths;
    for (int round = 0; round < Setting("PLONKFIELD_KILLS", 9); ++round) {
        SCOPED_TRACE(round);
        // Every third round plays a stage: of the usual nine, rounds 2, 5 and 8.
        const bool shopping = round % 3 != 2;
        const TempFolder folder;
        // An ASSERT inside `PlayAndKill` only returns from that function; the wrapper makes it end
        // this test as well.
        ASSERT_NO_FATAL_FAILURE(PlayAndKill(folder, round + 1, shopping ? Errand::Shopping : Errand::Stage,
                                            random() % (shopping ? 60000 : 400000)));

        const Player player({.dataFolder = folder.Path()});
        EXPECT_EQ(ClientDataSettings::TutorialNumber(), -1);
        EXPECT_FALSE(std::filesystem::exists(folder / "unreadable.txt"));
        EXPECT_FALSE(std::filesystem::exists(folder / "preferences.db.damaged"));
        if (!shopping) continue;
        EXPECT_EQ(ClientDataSettings::TotalGold() + WorthOfPurchases(), kPurse);
        worths.insert(WorthOfPurchases());
    }
    // Printed, not checked: how widely the kills spread depends on the speed of the machine.
    fmt::print("The kills fell at {} different points of the shopping.\n", worths.size());
}

TEST(Robustness, AKillDuringTheRealGamesThreadedWritesLeavesAWholeSaveAndBackup) {
    std::mt19937 random(2);
    std::set<int> worths;
    int restored = 0;
    for (int round = 0; round < Setting("PLONKFIELD_THREADED_KILLS", 6); ++round) {
        SCOPED_TRACE(round);
        const Errand errand = round % 2 == 0 ? Errand::Shopping : Errand::Restore;
        const TempFolder folder;
        ASSERT_NO_FATAL_FAILURE(
            // The shopping takes some 25 ms, and the restore that follows some 15 ms more.
            PlayAndKill(folder, round + 1, errand,
                        errand == Errand::Shopping ? random() % 40000 : 15000 + random() % 35000, true));

        const std::optional<std::string> backup = Files::Read(folder / "cloud/backup.save");
        // A kill before the first backup leaves no file, which is fine; one that exists has to
        // decode.
        EXPECT_TRUE(!backup || CloudBackup::Decode(*backup)) << "a backup is whole or not there";
        const Player player({.dataFolder = folder.Path()});
        EXPECT_EQ(ClientDataSettings::TutorialNumber(), -1);
        EXPECT_FALSE(std::filesystem::exists(folder / "unreadable.txt"));
        EXPECT_FALSE(std::filesystem::exists(folder / "preferences.db.damaged"));
        // Holds for a restore as well: gold and goods must go back together to what the backup
        // held, so their sum stays the same.
        EXPECT_EQ(ClientDataSettings::TotalGold() + WorthOfPurchases(), kPurse)
            << "every item paid, every payment owned";
        worths.insert(WorthOfPurchases());
        restored += Services::Prefs().HasKey("Cloud.RestoredRevision");
    }
    fmt::print("The kills fell at {} different points of the shopping; {} after a restore had begun.\n", worths.size(),
               restored);
}

TEST(Robustness, OneSeedAndScriptGiveOneRun) {
    // The `Player` is a temporary that is gone when the lambda returns, so the second run starts a
    // game anew.
    const auto run = [] { return Player({.seed = 7}).Do("stage 103; bot 60 200; wait 5; monkey 120; dump"); };
    EXPECT_EQ(run(), run());
}

TEST(Robustness, TheMonkeyBreaksNothing) {
    for (const char* start :
         {"wait 1", "set TutorialNumber -1; set TotalGold 900000; set TotalCash 9000", "stage 120"}) {
        SCOPED_TRACE(start);
        Player({.seed = 3}).Do("{}; monkey 240", start);
    }
}

TEST(Robustness, StageRunsLeaveNothingBehind) {
    Player player({});
    player.Do("set TutorialNumber -1");
    const auto run = [&] { return player.Do("campaign 60 100; wait 10; dump objects bodies"); };
    // The pools of balls and effects fill up first.
    for (int i = 0; i < 3; ++i) run();
    // The fourth run is the reference and the seventh is compared with it, so anything that builds
    // up from run to run has three runs in which to show.
    const std::string settled = run();
    for (int i = 0; i < 2; ++i) run();
    EXPECT_EQ(run(), settled);
}

TEST(Robustness, TapsLandInWindowsOfAnyShape) {
    // Narrower than 16:9, wider, and 16:9 itself at a large size. The shop opens only if both taps
    // before it have landed.
    for (const glm::ivec2& size : {glm::ivec2(1024, 768), {2560, 1080}, {3840, 2160}}) {
        Player({.size = size})
            .Do("set TutorialNumber -1; tap UIStartMenu/StoryMode; wait 1; tap UIMainLobby/ShopButton; until "
                "UIMainShop 2");
    }
}

}  // namespace
