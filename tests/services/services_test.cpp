/*
 * Starts the services on temporary folders to check what they read, write and refuse, and then
 * tests the encryption, Base64 and random bytes on their own. A start needs a living Engine and a
 * folder that no other process holds. StartupProblem turns a refused start into its message, which
 * the cases compare directly or, from a child process, through standard error.
 */
#include "services/services.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>

#include "engine/engine.h"
#include "services/crypto/crypto.h"
#include "services/preferences/preferences.h"
#include "services/settings/settings.h"
#include "services/startup_error.h"
#include "services/storage/data_folder.h"
#include "support/temp_folder.h"

namespace {

// Gives an empty string when the start succeeds; the services are gone again on return, so the
// folder is free for the next caller. Exceptions other than StartupError pass through to the test.
std::string StartupProblem(const TempFolder& folder) {
    Engine engine;
    try {
        const Services services({folder.Path(), true});
        return "";
    } catch (const StartupError& error) {
        return error.what();
    }
}

TEST(Services, TheDataFolderOverridesSettingsAndEachTickCommits) {
    const TempFolder folder;
    folder.Write("settings.xml", "<Settings><AdUnit>\n  poster\n</AdUnit></Settings>");
    Engine engine;
    const Services services({folder.Path(), true});
    EXPECT_EQ(Services::Config().Text("AdUnit"), "poster");
    // The file doesn't name this setting, so it keeps a value from elsewhere: an override replaces
    // single settings, not the whole set.
    EXPECT_EQ(Services::Config().Text("EncryptKey").size(), 16u);

    Services::Prefs().SetInt("gold", 5);
    engine.Tick();
    // Read while the services are still alive, so it was the tick that committed the value and not
    // their shutdown.
    EXPECT_EQ(Preferences(folder.Path()).GetInt("gold"), 5);
}

TEST(Services, BadSettingsAreNamedBeforeAnythingIsWritten) {
    const std::pair<const char*, const char*> cases[] = {
        {"<Settings>\n<AdUnit>\n</Settings>", "settings.xml:3"},
        {"<Settings>\n<AdUnti/></Settings>", "settings.xml:2: there is no setting <AdUnti>"},
        {"<Options/>", "<Settings>"},
        {"<Settings><CloudService>pigeon</CloudService></Settings>", "pigeon"},
    };
    for (const auto& [text, complaint] : cases) {
        const TempFolder folder;
        folder.Write("settings.xml", text);
        EXPECT_PRED_FORMAT2(testing::IsSubstring, complaint, StartupProblem(folder));
        // The settings file is still alone in the folder: the refusal came before a lock or any
        // preferences were created.
        EXPECT_EQ(std::ranges::distance(std::filesystem::directory_iterator(folder.Path())), 1);
    }
}

TEST(Services, ASecondProcessOnOneFolderIsRefused) {
    const TempFolder folder;
    {
        const DataFolder held(folder.Path());
        // The statement runs in a child process while this one holds the folder. The child prints
        // the refusal for the pattern to match and leaves through _exit, without running
        // destructors.
        EXPECT_EXIT((std::cerr << StartupProblem(folder), _exit(0)), testing::ExitedWithCode(0), "already using");
    }
    EXPECT_EQ(StartupProblem(folder), "");
}

TEST(Services, AFolderThatRefusesWritesAndHasNoLockIsOnlyReadUntilItCanBeHeld) {
    const TempFolder folder;
    // Kept in an optional so that the folder can be made writable again halfway through.
    std::optional<ReadOnly> readOnly(std::in_place, folder.Path());
    if (!readOnly->Holds()) GTEST_SKIP() << "this file system can't make a folder read-only";
    DataFolder reader(folder.Path());
    EXPECT_FALSE(reader.IsHeld());
    EXPECT_FALSE(reader.TryToHold());
    EXPECT_FALSE(std::filesystem::exists(folder / "lock"));

    readOnly.reset();
    EXPECT_TRUE(reader.TryToHold());
    // A late hold counts as much as one taken at the start: another process is now refused.
    EXPECT_EXIT((std::cerr << StartupProblem(folder), _exit(0)), testing::ExitedWithCode(0), "already using");
}

TEST(Crypto, AgreesWithOpenSslAndRejectsDamage) {
    using namespace Crypto;
    const ByteView key = BytesOf("0123456789abcdef");
    const ByteView vector = BytesOf("fedcba9876543210");
    Bytes cipher = EncryptAes(BytesOf("TotalGold"), key, vector);
    // From `openssl enc -aes-128-cbc -base64` with this key and vector.
    EXPECT_EQ(ToBase64(cipher), "Tq43tSa6l7ik1C2ft3ebfw==");
    EXPECT_EQ(TextOf(DecryptAes(cipher, key, vector).value()), "TotalGold");
    // An empty text still encrypts to one block, made up of padding alone.
    EXPECT_EQ(DecryptAes(EncryptAes({}, key, vector), key, vector), Bytes());
    EXPECT_FALSE(DecryptAes(cipher, vector, key));
    // 15 bytes are no longer a whole number of 16-byte blocks.
    cipher.pop_back();
    EXPECT_FALSE(DecryptAes(cipher, key, vector));
    // A failure leaves nothing behind for the next text.
    EXPECT_EQ(TextOf(DecryptAes(EncryptAes(BytesOf("TotalGold"), key, vector), key, vector).value()), "TotalGold");
    EXPECT_EQ(ToBase64(EncryptAes(BytesOf("TotalGold"), key, vector)), "Tq43tSa6l7ik1C2ft3ebfw==");

    // Lengths 0 to 3 meet every form of padding: "f" gives "Zg==", "fo" gives "Zm8=" and "foo"
    // gives "Zm9v".
    for (const std::string text : {"", "f", "fo", "foo"})
        EXPECT_EQ(TextOf(FromBase64(ToBase64(BytesOf(text))).value()), text);
    for (const char* bad : {"Zg", "Zg=a", "Z===", "====", "Zg==Zg==", " Zm9", "Zm-_"})
        EXPECT_FALSE(FromBase64(bad)) << bad;
}

TEST(Crypto, RandomBytesNeverRepeat) {
    std::set<Crypto::Bytes> drawn;
    // Enough vectors to pass through several of the draws that they are handed out from, and some larger pieces.
    for (int i = 0; i < 2000; ++i) EXPECT_TRUE(drawn.insert(Crypto::RandomBytes(16)).second) << i;
    for (const std::size_t size : {0, 1, 4095, 4096, 4097, 20000}) {
        const Crypto::Bytes bytes = Crypto::RandomBytes(size);
        EXPECT_EQ(bytes.size(), size);
        // Pieces of 0 and 1 bytes are checked for size only, as single bytes may well repeat.
        if (size >= 16) {
            EXPECT_TRUE(drawn.insert(Crypto::Bytes(bytes.end() - 16, bytes.end())).second) << size;
        }
    }
}

}  // namespace
