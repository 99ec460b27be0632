/*
 * Takes each kind of cloud value through its life: made before the load, given its default, saved
 * to the cloud folder, overwritten, restored, and read again by a second launch. AllKinds holds
 * the cases as a tuple of differently typed Kept entries, and ForEach runs one generic check over
 * them. Saving and loading answer through callbacks, so RunUntil ticks the engine until the answer
 * is in. A last test covers what a value refuses to do before it is loaded.
 */
#include "data/persistence/cloud_data.h"
#include "data/persistence/cloud_manager.h"
#include "data/persistence/cloud_plain_value.h"
#include "data/persistence/encrypt_prefs.h"
#include "data_run.h"

namespace {

using namespace Kestrix::CloudSave;
using Kestrix::DateTime;

/// One saved value: its default, what is backed up, and what is then written over it.
template <class Value>
struct Kept {
    using T = std::remove_cvref_t<decltype(std::declval<Value>().value())>;

    // T comes from what value() returns, not from the template argument, so a text can also be
    // null, as the "NoText" case needs.
    Kept(std::string key, T defaultValue, T saved, T changed)
        : key(key), defaultValue(defaultValue), saved(saved), changed(changed) {}

    // T{} is what the value should read before the load, defaultValue what it should read after a
    // load that finds nothing stored.
    void Make() { value = std::make_unique<Value>(key, PersistenceType::Latest, T{}, defaultValue); }

    std::string key;
    T defaultValue, saved, changed;
    std::unique_ptr<Value> value;
};

/// Each kind of value that the save can hold.
auto AllKinds() {
    return std::tuple{
        Kept<CloudObEncBool>("Flag", true, false, true),
        Kept<CloudObEncInt>("Number", 10000, -7, 3),
        Kept<CloudObEncLong>("Large", 1, std::int64_t{1} << 40, 2),
        Kept<CloudObEncFloat>("Ratio", 0.5f, -1.25f, 2),
        Kept<CloudObEncDouble>("Precise", 0.25, 1e-300, 2),
        Kept<CloudValueDateTime>("When", DateTime(2020, 1, 2), DateTime(2026, 12, 29, 1, 2, 3), DateTime(5)),
        Kept<CloudData<std::string>>("Text", std::string("none"), std::string("Grüße"), std::string("")),
        Kept<CloudData<std::string>>("NoText", std::nullopt, std::string("some"), std::nullopt),
    };
}

void ForEach(auto& kinds, const auto& visit) {
    std::apply([&](auto&... kind) { (visit(kind), ...); }, kinds);
}

// `result` is the caller's own variable, which its callback fills between ticks. After 100 ticks
// without an answer it stays empty, and the caller's check fails instead of the test hanging.
void RunUntil(BareRun& run, const std::optional<RESULT_CODE>& result) {
    for (int ticks = 0; ticks < 100 && !result; ++ticks) run.engine.Tick();
}

TEST(CloudValues, EveryKindKeepsToTheLocalStoreAndTheBackup) {
    // Both folders outlive the inner block, so the second launch finds what the first one left.
    const TempFolder home, cloud;
    const std::map<std::string, std::string> settings{{"CloudFolder", cloud.Path()}};
    {
        BareRun run(home, settings);
        auto kinds = AllKinds();
        // Made before the save is loaded: each waits for its cloud variable, and reads zero meanwhile.
        ForEach(kinds, [](auto& kind) {
            kind.Make();
            EXPECT_EQ(kind.value->key(), kind.key);
            EXPECT_FALSE(kind.value->isLoaded()) << kind.key;
            EXPECT_EQ(kind.value->value(), decltype(kind.saved){}) << kind.key;
        });
        run.AddDataManagers();
        run.engine.Tick();
        ForEach(kinds, [](auto& kind) {
            EXPECT_TRUE(kind.value->isLoaded()) << kind.key;
            EXPECT_EQ(kind.value->value(), kind.defaultValue) << kind.key << " stored nowhere";
            kind.value->SetValue(kind.saved);
        });

        std::optional<RESULT_CODE> saved;
        CloudManager::SaveCloud([&](RESULT_CODE code) { saved = code; });
        RunUntil(run, saved);
        EXPECT_EQ(saved, RESULT_CODE::SUCCESS);

        // Without this change a restore that did nothing would pass. "Number", for example, goes
        // from 10000 to -7, is saved, becomes 3, and has to come back as -7.
        ForEach(kinds, [](auto& kind) { kind.value->SetValue(kind.changed); });
        std::optional<RESULT_CODE> restored;
        CloudManager::LoadCloud([&](RESULT_CODE code) { restored = code; });
        RunUntil(run, restored);
        EXPECT_EQ(restored, RESULT_CODE::SUCCESS);
        ForEach(kinds, [](auto& kind) { EXPECT_EQ(kind.value->value(), kind.saved) << kind.key << " restored"; });
    }
    // The restore was stored locally. Made after the load, a value loads itself at once.
    BareRun run(home, settings);
    run.AddDataManagers();
    run.engine.Tick();
    auto kinds = AllKinds();
    ForEach(kinds, [](auto& kind) {
        kind.Make();
        EXPECT_EQ(kind.value->value(), kind.saved) << kind.key << " relaunched";
    });
}

TEST(CloudValues, OnlyALoadedValueIsEverSaved) {
    const TempFolder home;
    BareRun run(home);
    CloudObEncInt early("Early", PersistenceType::Latest, 1, 2);
    // Written before the load, so the 5 is lost: the load finds no entry and puts the default, 2,
    // in its place.
    early.SetValue(5);
    const Log::Capture log;
    early.SaveLocal();
    early.SaveCloud();
    EXPECT_TRUE(log.Contains("SaveLocal() is failed! not loaded yet : key = Early"));
    EXPECT_TRUE(log.Contains("SaveCloud() is failed! not loaded yet : key = Early"));
    EXPECT_FALSE(Kestrix::EncryptPrefs::HasKey("Early"));

    run.AddDataManagers();
    run.engine.Tick();
    EXPECT_EQ(early.value(), 2) << "the store's word, not the one written before the load";
    // The same call that was refused above now stores the value.
    early.SaveLocal();
    EXPECT_EQ(Kestrix::EncryptPrefs::GetInt("Early"), 2);
}

}  // namespace
