#include "data/persistence/cloud_manager.h"

#include <optional>
#include <set>

#include "data/main_root.h"
#include "data/persistence/encrypt_prefs.h"
#include "data/persistence/player_prompts.h"
#include "data/platform/network_status.h"
#include "data/state/saved_state.h"
#include "data/tables/string_data_settings.h"
#include "engine/engine.h"
#include "engine/scene/schema.h"
#include "services/cloud/cloud_service.h"
#include "services/preferences/preferences.h"
#include "services/services.h"
#include "services/startup_error.h"

REGISTER_COMPONENT(CloudManager);

using Kestrix::CloudSave::CloudValue;

namespace {

constexpr int kAskBackupText = 10001;
constexpr int kAskRestoreText = 10002;
constexpr int kBackupTooLargeText = 10010;
constexpr int kBackupUnreadableText = 10011;

// The cloud's own messages, from the texts' table. These four take the service's name.
constexpr int kAskToSignInText = 10012;
constexpr int kSignInFailedText = 10014;
constexpr int kBackedUpText = 10015;
constexpr int kRestoredText = 10016;
constexpr int kSignedInText = 10013;
constexpr int kRelaunchText = 10017;
constexpr int kCheckNetworkText = 10018;
constexpr int kBackupDamagedText = 10019;
constexpr int kBackupMissingText = 10020;
// Takes a list of what was left as it was.
constexpr int kBackupPartlyDamagedText = 10021;

// What the player is told about his save, from the texts' table.
constexpr int kSaveRebuiltFromWhatWasReadText = 28101;
constexpr int kSaveRebuiltFromCopyText = 28102;
constexpr int kSaveUnreadableText = 28103;
// Where nothing was read and the copy held nothing, in place of naming every value.
constexpr int kAllStartsAfreshText = 28111;
// These three take a list of what they name.
constexpr int kTakenFromCopyText = 28104;
constexpr int kStartingAfreshText = 28105;
constexpr int kValuesRecoveredText = 28106;
constexpr int kValuesLostText = 28107;
constexpr int kSaveRolledBackText = 28108;
constexpr int kBackupCanHelpText = 28109;
constexpr int kSaveRefusedText = 28110;
// How a list is put together: between its names, before the last, and after it.
constexpr int kListSeparatorText = 28117;
constexpr int kListLastSeparatorText = 28118;
constexpr int kListEndText = 28119;

/// The text of what the player calls each saved value.
constexpr std::pair<std::string_view, int> kValueNames[] = {
    {"TutorialNumber", 28120},     {"TotalGold", 28121},         {"CollectGold", 28122},
    {"TotalCash", 28123},          {"TotalBrain", 28124},        {"TotalZombieKill", 28125},
    {"CurrentLanguage", 28126},    {"TotalDungeonClear", 28127}, {"EmergencyLeftTime", 28128},
    {"CurrentPlayerID", 28129},    {"CurrentPetID", 28130},      {"CurrentBatID", 28131},
    {"TopClearedStageID", 28132},  {"LastPlayedStageID", 28133}, {"LastClearedStageID", 28133},
    {"CurrentDungeonWave", 28134}, {"CurrentDungeonID", 28134},  {"StageRecord", 28135},
    {"PlayerRecord", 28136},       {"BatRecord", 28137},         {"PetRecord", 28138},
    {"BallRecord", 28139},         {"MonsterRecord", 28140},     {"AchieveRecord", 28141},
};
constexpr int kOtherProgressText = 28142;

std::string Text(int id) {
    return StringDataSettings::instance->GetString(id);
}

/// One of the texts that take a list.
std::string WithList(int id, const std::string& list) {
    return fmt::format(fmt::runtime(Text(id)), list);
}

/// "your gold, your bats and your pets.", each once.
std::string NamesOf(const std::vector<std::string>& keys) {
    std::vector<std::string> names;
    for (const std::string& key : keys) {
        int id = kOtherProgressText;
        for (const auto& [known, text] : kValueNames) {
            if (known == key) id = text;
        }
        std::string name = Text(id);
        if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(std::move(name));
    }
    if (names.empty()) return "";
    std::string list = names.front();
    for (std::size_t index = 1; index < names.size(); ++index) {
        list += Text(index + 1 == names.size() ? kListLastSeparatorText : kListSeparatorText) + names[index];
    }
    return list + Text(kListEndText);
}

/// What the save's notices say happened to it, value by value.
struct Repairs {
    bool rebuilt = false;
    bool readAny = false;
    bool tookNewerCopy = false;
    /// Keys, in the order of `kValueNames` for a rebuilt save.
    std::vector<std::string> fromCopy, afresh;

    explicit Repairs(const std::vector<std::string>& notices) {
        std::set<std::string, std::less<>> read, copied;
        // What happened last to each value that was found damaged, in the order in which they were found.
        std::vector<std::pair<std::string, bool>> found;
        for (const std::string& line : notices) {
            const std::string_view notice = line;
            if (notice == "rebuilt") rebuilt = true;
            if (notice == "newer copy") tookNewerCopy = true;
            if (notice.starts_with("read ")) read.emplace(notice.substr(5));
            if (notice.starts_with("copy ")) copied.emplace(notice.substr(5));
            const bool mended = notice.starts_with("mended "), lost = notice.starts_with("afresh ");
            if (!mended && !lost) continue;
            const std::string key(notice.substr(7));
            const auto same =
                std::find_if(found.begin(), found.end(), [&](const auto& value) { return value.first == key; });
            if (same == found.end()) {
                found.emplace_back(key, mended);
            } else {
                same->second = mended;
            }
        }
        readAny = !read.empty();
        const auto outcome = [&](std::string_view key) -> std::optional<bool> {
            for (const auto& [value, mended] : found) {
                if (value == key) return mended;
            }
            return std::nullopt;
        };
        if (rebuilt) {
            // A value that the rebuilt save has neither read back nor taken from the copy starts afresh.
            for (const auto& [key, text] : kValueNames) {
                const std::string name = Kestrix::EncryptPrefs::EncryptKey(key);
                const std::optional<bool> cameBack = outcome(key);
                if (cameBack ? *cameBack : copied.contains(name)) {
                    fromCopy.emplace_back(key);
                } else if (cameBack.has_value() || !read.contains(name)) {
                    afresh.emplace_back(key);
                }
            }
        }
        for (const auto& [key, mended] : found) {
            std::vector<std::string>& list = mended ? fromCopy : afresh;
            if (std::find(list.begin(), list.end(), key) == list.end()) list.push_back(key);
        }
    }
};

struct Shared {
    bool isDataLoaded = false;
    Event<> onLoadComplete;
    Event<RESULT_CODE> callbackSignIn;
    Event<RESULT_CODE> callbackSaveCloud;
    Event<RESULT_CODE> callbackLoadCloud;
};

Shared& State() {
    static Shared shared;
    AtShutdown([] { shared = {}; });
    return shared;
}

/// One of the texts that take the service's name, which they show between quotes.
std::string WithServiceName(int id) {
    return fmt::format(fmt::runtime(Text(id)), fmt::format("'{}'", Services::Cloud().DisplayName()));
}

RESULT_CODE CodeOf(bool success) {
    using Kestrix::NetworkStatus;
    if (success) return RESULT_CODE::SUCCESS;
    const bool offline =
        NetworkStatus::IsInstantiated() && NetworkStatus::currentStatus().value() == Reachability::NotReachable;
    return offline ? RESULT_CODE::ERROR_NETWORK_FAILED : RESULT_CODE::ERROR_UNKNOWN;
}

/// The list is emptied first, so that a callback may ask again.
void Answer(Event<RESULT_CODE>& waiting, bool success) {
    std::exchange(waiting, {})(CodeOf(success));
}

void Ask(std::string question, Callback onYes) {
    PlayerPrompts::Ask(std::move(question), std::move(onYes));
}

void Tell(std::string message, Callback onOk = {}) {
    PlayerPrompts::Tell(std::move(message), std::move(onOk));
}

void AskToSignIn() {
    Ask(WithServiceName(kAskToSignInText), &CloudManager::SignedInCloudSync_NoResultPopup);
}

std::string SignInMessage(RESULT_CODE code) {
    if (code == RESULT_CODE::SUCCESS) return Text(kSignedInText);
    if (code == RESULT_CODE::ERROR_NETWORK_FAILED) return Text(kCheckNetworkText);
    return WithServiceName(kSignInFailedText);
}

void OnCloudSyncSignedInResult(RESULT_CODE code) {
    Tell(SignInMessage(code));
}

void OnCloudSyncSignedInResult_NoPopup(RESULT_CODE code) {
    const Log::Level level = code == RESULT_CODE::SUCCESS ? Log::Level::Info : Log::Level::Error;
    // The silent sign-in at launch may be answered before the texts are loaded.
    const bool textsLoaded =
        StringDataSettings::instance && StringDataSettings::instance->DicStringData.Contains(kSignedInText);
    if (!textsLoaded) return Log::Write(level, fmt::format("Sign-in result {}", int(code)));
    Log::Write(level, SignInMessage(code));
}

void OnCloudSyncSaveComplete(RESULT_CODE code) {
    Tell(code == RESULT_CODE::SUCCESS ? WithServiceName(kBackedUpText) : Text(kCheckNetworkText));
}

void OnCloudSyncLoadComplete(RESULT_CODE code) {
    if (code != RESULT_CODE::SUCCESS) {
        switch (Services::Cloud().LastLoadFault()) {
            case BackupFault::Damaged: return Tell(Text(kBackupDamagedText));
            case BackupFault::Missing: return Tell(Text(kBackupMissingText));
            case BackupFault::TooLarge: return Tell(Text(kBackupTooLargeText));
            case BackupFault::Unreadable: return Tell(Text(kBackupUnreadableText));
            default: return Tell(Text(kCheckNetworkText));
        }
    }
    // The screens and managers were built from the old state.
    const auto relaunch = [] { Tell(Text(kRelaunchText), &CloudManager::QuitApplication); };
    Tell(WithServiceName(kRestoredText), [relaunch] {
        const std::vector<std::string>& refused = CloudValue::FoundDamage().refused;
        if (refused.empty()) return relaunch();
        Tell(WithList(kBackupPartlyDamagedText, NamesOf(refused)), relaunch);
    });
}

void OnPullComplete() {
    Log::Info("OnPullComplete()");
    State().isDataLoaded = true;
    State().onLoadComplete();
}

void BackUp(CloudValue::Backup backup) {
    CloudValue::ReqCommitCloud(backup);
    Log::Info("SaveCloud()");
    Services::Cloud().Save();
    CloudValue::ReqPushLocal();
}

}  // namespace

void CloudManager::Describe(Schema& schema) {
    DESCRIBE_FIELDS(cloudSaveEnabled, autoSignIn, autoCloudLoad);
}

void CloudManager::OnStart() {
    try {
        Kestrix::EncryptPrefs::CheckCipher();
    } catch (const StartupError& fault) {
        return AbortStartup(fault.what());
    }
    SavedState::Get();
    CloudValue::ReqInitialize();

    CloudService& cloud = Services::Cloud();
    cloud.onInitializeComplete.Add({this, [] { Log::Info("OnInitializeComplete()"); }});
    cloud.onSignedInChanged.Add({this, [](bool signedIn) { Log::Info("OnSignedInChanged({})", signedIn); }});
    cloud.onSignInFailed.Add({this, &CloudManager::OnSignInFailed});
    cloud.onSaveComplete.Add({this, &CloudManager::OnCloudSaveComplete});
    cloud.onLoadComplete.Add({this, &CloudManager::OnCloudLoadComplete});
    cloud.onNewCloudValues.Add({this, [](const std::vector<std::string>& keys) {
                                    Log::Info("OnCloudNewCloudValues({})", fmt::join(keys, ", "));
                                }});
    cloud.Start(cloudSaveEnabled, autoSignIn, autoCloudLoad);

    // Without the automatic sign-in, the automatic load would never come.
    if (!autoCloudLoad || !autoSignIn) LoadLocal();
}

// Told outside the stages, so as not to hide the game from a player in mid-swing.
void CloudManager::OnFrame() {
    const bool inLobby = PlayerPrompts::Shown() && MainRoot::CurrentScene() == SceneReason::MainLobbyScene;
    // That nothing is being saved is the more pressing news, so it comes first.
    if (!Services::Prefs().IsFailing()) {
        toldOfRefusedSave = false;
    } else if (!toldOfRefusedSave && inLobby) {
        toldOfRefusedSave = true;
        Tell(Text(kSaveRefusedText));
    }
    if (!toldOfRepairedSave && inLobby) TellOfRepairs();
    // The journal is folded into the file between stages, so that no more than a stage rides on it.
    if (MainRoot::CurrentScene() != lastScene) {
        lastScene = MainRoot::CurrentScene();
        Services::Prefs().Fold();
    }
}

void CloudManager::TellOfRepairs() {
    toldOfRepairedSave = true;
    const Repairs repairs(Services::Prefs().Notices());
    std::vector<std::string> messages;
    // Where the copy could not help, a backup may.
    const std::string backup =
        !repairs.afresh.empty() && Services::Cloud().HasBackup() ? "\n" + Text(kBackupCanHelpText) : "";
    if (repairs.rebuilt) {
        std::string message = Text(repairs.readAny             ? kSaveRebuiltFromWhatWasReadText
                                   : !repairs.fromCopy.empty() ? kSaveRebuiltFromCopyText
                                                               : kSaveUnreadableText);
        // Where all of it came from the copy, naming every value would only say so again.
        if (repairs.readAny && !repairs.fromCopy.empty()) {
            message += "\n" + WithList(kTakenFromCopyText, NamesOf(repairs.fromCopy));
        }
        if (!repairs.readAny && repairs.fromCopy.empty()) {
            message += "\n" + Text(kAllStartsAfreshText);
        } else if (!repairs.afresh.empty()) {
            message += "\n" + WithList(kStartingAfreshText, NamesOf(repairs.afresh));
        }
        messages.push_back(message + backup);
    } else {
        if (!repairs.fromCopy.empty()) messages.push_back(WithList(kValuesRecoveredText, NamesOf(repairs.fromCopy)));
        if (!repairs.afresh.empty()) messages.push_back(WithList(kValuesLostText, NamesOf(repairs.afresh)) + backup);
    }
    if (repairs.tookNewerCopy) messages.push_back(Text(kSaveRolledBackText));
    if (messages.empty()) return;
    // Forgotten once the player has seen them all; a run that ends before leaves them to the next.
    for (std::size_t index = 0; index + 1 < messages.size(); ++index) Tell(messages[index]);
    Tell(messages.back(), [] { Services::Prefs().ClearNotices(); });
}

void CloudManager::OnApplicationQuit() {
    SaveLocal();
}

void CloudManager::OnSignInFailed() {
    Log::Info("OnSignInFailed()");
    if (autoCloudLoad && !isDataLoaded()) LoadLocal();
}

void CloudManager::OnCloudSaveComplete(bool success) {
    Log::Info("OnCloudSaveComplete({})", success);
    Answer(State().callbackSaveCloud, success);
}

void CloudManager::OnCloudLoadComplete(bool success) {
    Log::Info("OnCloudSyncLoadComplete({})", success);
    if (success) {
        CloudValue::ReqPullCloud();
        CloudValue::ReqPushLocal();
        OnPullComplete();
    } else if (autoCloudLoad && !isDataLoaded()) {
        LoadLocal();
    }
    Answer(State().callbackLoadCloud, success);
}

void CloudManager::SignedInCloudSync(bool showResultpopup) {
    SignInCloud(showResultpopup ? &OnCloudSyncSignedInResult : &OnCloudSyncSignedInResult_NoPopup);
}

void CloudManager::AskSaveCloud() {
    Ask(StringDataSettings::instance->GetString(kAskBackupText), &SaveCloudSync);
}

void CloudManager::AskLoadCloud() {
    Ask(StringDataSettings::instance->GetString(kAskRestoreText), &LoadCloudSync);
}

void CloudManager::SaveCloudSync() {
    if (!Services::Cloud().IsSignedIn()) return AskToSignIn();
    SaveLocal();
    SaveCloud(&OnCloudSyncSaveComplete);
}

void CloudManager::LoadCloudSync() {
    if (!Services::Cloud().IsSignedIn()) return AskToSignIn();
    LoadCloud(&OnCloudSyncLoadComplete);
}

void CloudManager::SaveCloudSync_NoPopup() {
    if (!Services::Cloud().IsSignedIn() || !isDataLoaded()) return;
    SaveLocal();
    if (Services::Cloud().HoldsForeignSave()) return Log::Info("no backup was made: the cloud holds another install's");
    BackUp(CloudValue::Backup::Silent);
}

void CloudManager::SignInCloud(ResultCallback callback) {
    if (callback) State().callbackSignIn.Add(std::move(callback));
    Services::Cloud().SignIn(false, [](bool signedIn) {
        Log::Info("OnSignedInResult({})", signedIn);
        Answer(State().callbackSignIn, signedIn);
    });
}

void CloudManager::SaveCloud(ResultCallback callback) {
    if (!isDataLoaded()) {
        Log::Warning("SaveCloud() - failed! : isDataLoaded == false");
        return callback(RESULT_CODE::ERROR_DATA_NOT_LOADED);
    }
    if (!Services::Cloud().IsSignedIn()) return callback(RESULT_CODE::ERROR_NOT_SIGNED_IN);
    if (callback) State().callbackSaveCloud.Add(std::move(callback));
    BackUp(CloudValue::Backup::Requested);
}

void CloudManager::LoadCloud(ResultCallback callback) {
    if (!Services::Cloud().IsSignedIn()) return callback(RESULT_CODE::ERROR_NOT_SIGNED_IN);
    Log::Info("LoadCloud()");
    if (callback) State().callbackLoadCloud.Add(std::move(callback));
    Services::Cloud().Load();
}

RESULT_CODE CloudManager::SaveLocal() {
    if (!isDataLoaded()) {
        Log::Warning("SaveLocal() - failed! : isDataLoaded == false");
        return RESULT_CODE::ERROR_DATA_NOT_LOADED;
    }
    Log::Info("SaveLocal()");
    CloudValue::ReqPushLocal();
    return RESULT_CODE::SUCCESS;
}

void CloudManager::LoadLocal() {
    Log::Info("LoadLocal()");
    CloudValue::ReqPullLocal();
    OnPullComplete();
}

bool CloudManager::isDataLoaded() {
    return State().isDataLoaded;
}

Event<>& CloudManager::onLoadComplete() {
    return State().onLoadComplete;
}

void CloudManager::QuitApplication() {
    Engine::Get().RequestQuit();
}

void CloudManager::AbortStartup(const std::string& reason) {
    Log::Error("can't start: {}", reason);
    State().isDataLoaded = false;
    // The save is left exactly as it was found, for the build or the settings that can read it.
    Services::Prefs().Abandon();
    Engine::Get().Abort(reason);
}

void CloudManager::ReloadScene() {
    State().isDataLoaded = false;
    Scene::Get().Load(Scene::Get().Name());
}
