/*
 * Checks how preferences are encrypted in the store, and what happens when a key, a vector or an
 * entry doesn't fit. An entry lies under its encrypted name; its text is the base64 of a 16-byte
 * vector and the cipher, followed by a two-character mark. Stored and DecryptEntry reach beneath
 * EncryptPrefs to that raw text, and the openssl tool decrypts it independently. The fixture's
 * tests each begin with a loaded launch, while the Cipher tests make their own, with a bad key or
 * vector or with several runs over one folder.
 */
#include "data/persistence/encrypt_prefs.h"

#include <map>

#include "data/persistence/aes_encryptor.h"
#include "data/persistence/cloud_manager.h"
#include "data/persistence/example_aes_encryptor.h"
#include "data/persistence/prefs_value.h"
#include "data/state/client_data_settings.h"
#include "data_run.h"
#include "engine/core/content.h"
#include "services/preferences/preferences.h"
#include "services/settings/settings.h"

namespace {

namespace fs = std::filesystem;
using namespace Kestrix;
using EncryptedPrefs = DataTest;

// Finding an entry this way works only because a name always encrypts to the same text, unlike a
// value.
std::string Stored(std::string_view key) {
    return Services::Prefs().GetString(EncryptPrefs::EncryptKey(key));
}

/// Decrypts with the command-line tool, which shares none of our code.
std::string DecryptWithOpenssl(Crypto::ByteView cipher, Crypto::ByteView vector) {
    const TempFolder work;
    work.Write("in", Crypto::TextOf(cipher));
    // The format applies to each joined byte, so a 16-byte key becomes the 32 hex digits that
    // openssl expects.
    const std::string command = fmt::format("openssl enc -d -aes-128-cbc -K {:02x} -iv {:02x} -in '{}' -out '{}'",
                                            fmt::join(Crypto::BytesOf(Services::Config().Text("EncryptKey")), ""),
                                            fmt::join(vector, ""), (work / "in").string(), (work / "out").string());
    EXPECT_EQ(std::system(command.c_str()), 0);
    return ReadFile(work / "out").value_or("");
}

std::string DecryptEntry(std::string_view key) {
    const std::string text = Stored(key);
    // Drops the two-character mark, which is not base64. A text that still doesn't parse makes
    // value() throw and fails the test.
    const Crypto::Bytes bytes = Crypto::FromBase64(text.substr(0, text.size() - 2)).value();
    return DecryptWithOpenssl(Crypto::ByteView(bytes).subspan(16), Crypto::ByteView(bytes).first(16));
}

TEST_F(EncryptedPrefs, EntriesAreStandardAesAndRecordsAreObjectStreams) {
    // Four different bytes show the order, lowest first, and none is zero, which would cut short
    // the literal it is compared with.
    ClientDataSettings::SetTotalGold(0x01020304);
    EXPECT_EQ(DecryptEntry("TotalGold"), "\x04\x03\x02\x01");
    const std::string vector = Content::Read("encryptprefs").value();
    // Names use the one vector shipped as content, where values carry their own.
    EXPECT_EQ(DecryptWithOpenssl(*Crypto::FromBase64(EncryptPrefs::EncryptKey("TotalGold")), Crypto::BytesOf(vector)),
              "TotalGold");

    ClientDataSettings::GetStageProgress(100).SetHighScore(77);
    // The record is stored as a string that is itself base64, so it is decoded once more after
    // decrypting.
    const std::string stream = Crypto::TextOf(Crypto::FromBase64(DecryptEntry("StageRecord")).value());
    using namespace std::string_literals;
    // The s suffix keeps the zero bytes; a plain literal would end at the first one and match
    // anything.
    EXPECT_TRUE(stream.starts_with("\0\1\0\0\0"s) && stream.ends_with('\x0b'));
    for (const char* name : {"StageRecord", "DicStageProcess", "StageProgress", "HighScore"})
        EXPECT_NE(stream.find(name), stream.npos) << name;
}

// Were the shipped key or vector to change, every player's save would read as a new game.
TEST_F(EncryptedPrefs, TheStoredNamesNeverChange) {
    EXPECT_EQ(EncryptPrefs::EncryptKey("TotalGold"), "hddPgAWcWEz2AqoWv7oSqv==");
}

TEST_F(EncryptedPrefs, EachTypeReadsBackOnlyAsItself) {
    using namespace EncryptPrefs;
    // Too large for 32 bits, so it has to be stored as a long. Reading it as an int then gives the
    // fallback, 7, and not a truncated number.
    SetLong("k", -5'000'000'000);
    EXPECT_EQ(GetLong("k"), -5'000'000'000);
    EXPECT_EQ(GetInt("k", 7), 7);
    SetDouble("k", 0.1);
    EXPECT_EQ(GetDouble("k"), 0.1);
    SetFloat("k", 0.1f);
    EXPECT_EQ(GetFloat("k"), 0.1f);
    SetBool("k", true);
    EXPECT_TRUE(GetBool("k"));
    SetShort("k", -2);
    EXPECT_EQ(GetShort("k"), -2);
    EXPECT_EQ(GetString("k", "none"), "none");

    SetString("k", "");
    const std::string first = Stored("k");
    // An empty text is padded to one block of 16 bytes. With the vector that makes 32 bytes, or 44
    // characters of base64, and the mark brings it to 46.
    EXPECT_EQ(first.size(), 46u);
    EXPECT_EQ(GetString("k", "none"), "");
    SetString("k", "");
    // The same value gives another text, as each write takes a new vector.
    EXPECT_NE(Stored("k"), first);
    DeleteKey("k");
    EXPECT_FALSE(HasKey("k"));
}

TEST_F(EncryptedPrefs, AnEntryThatDoesNotDecryptIsLoggedAndKeptAside) {
    const std::string tooShort = AesEncryptor::Encrypt(short{1}) + "!I";
    // Three ways to fail as an int: a short's two bytes where four are needed, three bytes that
    // can't even hold a vector, and 40 characters, or 30 bytes, which leave 14 after the vector
    // and so no whole block.
    for (const std::string& text : {tooShort, std::string("AAAA!I"), tooShort.substr(0, 40) + "!I"}) {
        Services::Prefs().SetString(EncryptPrefs::EncryptKey("Coins"), text);
        const Log::Capture log;
        EXPECT_EQ(EncryptPrefs::GetInt("Coins", 7), 7);
        EXPECT_TRUE(log.Contains("Coins"));
        EXPECT_NE(ReadFile(folder / "unreadable.txt").value_or("").find(text), std::string::npos);
    }
}

TEST(Cipher, ABadKeyOrVectorStopsStartUpBeforeAnyWrite) {
    for (const bool badKey : {true, false}) {
        const TempFolder folder, content;
        // The vector must have exactly 16 bytes: the line break makes it 17. In each round only
        // one of the two is wrong, since the other key, "hush", has 4 characters and its
        // replacement 16.
        content.Write("encryptprefs", badKey ? "sixteen letters!" : "sixteen letters!\n");
        const Log::Capture log;
        BareRun run(folder, {{"EncryptKey", badKey ? "hush" : "hush-hush-hush-!"}});
        Content::Mount(content.Path());
        run.AddDataManagers();
        run.engine.Tick();
        EXPECT_TRUE(run.engine.Aborted());
        // Shut down before the checks, so that they also cover what shutting down logs or stores.
        run.engine.Shutdown();
        EXPECT_TRUE(log.Contains(badKey ? "EncryptKey" : "encryptprefs"));
        // The message names the setting at fault but must not quote its value.
        EXPECT_FALSE(log.Contains("hush") || log.Contains("sixteen"));
        EXPECT_TRUE(Services::Prefs().All().empty());
    }
}

/// Every file of a folder with its content and time, by name.
std::map<std::string, std::pair<std::string, fs::file_time_type>> FilesOf(const fs::path& folder) {
    std::map<std::string, std::pair<std::string, fs::file_time_type>> files;
    for (const auto& entry : fs::directory_iterator(folder)) {
        // The time is kept too, so that a file rewritten with the same bytes still counts as
        // changed.
        files[entry.path().filename().string()] = {ReadFile(entry.path()).value_or(""), entry.last_write_time()};
    }
    return files;
}

TEST(Cipher, ASaveWrittenUnderAnotherKeyStopsStartUpAndIsLeftAsItWas) {
    const TempFolder folder;
    std::string key;
    {
        DataRun run(folder);
        key = Services::Config().Text("EncryptKey");
        EncryptPrefs::SetInt("Probe", 5985);
        run.engine.Tick();
    }
    // `reads` is whether the first sixteen characters match the key that wrote the save. The
    // repeated letter is chosen to differ from the key's first, so that case can't match by
    // chance. The key that reads comes last, as its run may change the folder.
    const struct {
        std::string key;
        bool reads;
    } cases[] = {
        {"Another16Letters", false},
        {std::string(16, key.front() == 'A' ? 'B' : 'A'), false},
        // Only the first sixteen count.
        {"Another16LettersAndMore", false},
        {key + "AndMore", true},
    };
    for (const auto& c : cases) {
        folder.Write("settings.xml", fmt::format("<Settings><EncryptKey>{}</EncryptKey></Settings>", c.key));
        // Taken after the settings file is written, which would otherwise count as a change.
        const auto before = FilesOf(folder.Path());
        const Log::Capture log;
        {
            BareRun run(folder);
            run.AddDataManagers();
            run.engine.Tick();
            EXPECT_EQ(run.engine.Aborted(), !c.reads) << c.key;
            if (c.reads) {
                EXPECT_EQ(EncryptPrefs::GetInt("Probe"), 5985) << c.key;
            }
            // An aborted run that is ticked again must still write nothing.
            run.engine.Tick();
        }
        EXPECT_EQ(log.Contains("another EncryptKey"), !c.reads) << c.key;
        EXPECT_FALSE(log.Contains(c.key.substr(0, 16))) << c.key;
        if (!c.reads) {
            // Compared once the run is gone, so that writes made on closing would show as well.
            EXPECT_TRUE(FilesOf(folder.Path()) == before) << c.key;
        }
    }
}

TEST_F(EncryptedPrefs, WrappersStoreAndAnnounceOnlyChanges) {
    PrefsInt lives("Lives", 5);
    std::vector<int> heard;
    lives.SetValue(5);
    EXPECT_FALSE(EncryptPrefs::HasKey("Lives"));
    // With true, the subscriber hears the current value, 5, at once; setting 6 twice then adds a
    // single 6.
    lives.Subscribe([&](int value) { heard.push_back(value); }, true);
    lives.SetValue(6);
    lives.SetValue(6);
    EXPECT_EQ(heard, (std::vector{5, 6}));

    // Written past the wrapper, which must read the store and not answer with the 6 it set itself.
    EncryptPrefs::SetInt("Lives", 7);
    EXPECT_EQ(lives.Value(), 7);
    EXPECT_EQ(PrefsBool("Lives", false).ToString(), "True");
    EncryptPrefs::SetLong("When", -1);
    // The stored -1 is no valid date, so the default is read.
    EXPECT_EQ(PrefsDateTime("When", DateTime(42)).Value(), DateTime(42));
}

TEST_F(EncryptedPrefs, TheSamplePanelDecryptsWhatItEncryptedInBothModes) {
    const auto sample = Template("Samples/ExampleAesEncryptor").Instantiate()->GetComponent<ExampleAesEncryptor>();
    for (const bool random : {true, false}) {
        sample->OnEncrypt();
        const std::string first = sample->encrypted;
        sample->OnEncrypt();
        sample->OnDecrypt();
        EXPECT_EQ(sample->encrypted != first, random);
        EXPECT_EQ(sample->decrypted, "Play ball!");
        // Switches the panel for the next round; the first round relies on it starting in random
        // mode, where encrypting twice gives two texts.
        sample->OnToggleMode();
    }
}

}  // namespace
