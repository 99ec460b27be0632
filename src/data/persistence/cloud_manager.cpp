#include "data/persistence/cloud_manager.h"

#include "data/main_root.h"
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

// These four are followed by the service's name.
constexpr const char* CLOUD_NOT_SIGNED_IN_MESSAGE = "Would you like to sign in to the ";
constexpr const char* CLOUD_FAILED_SIGNED_IN_MESSAGE = "Sign-in failed with ";
constexpr const char* CLOUD_BACKUP_SUCCESS_MESSAGE = "Your data has been backed up to the ";
constexpr const char* CLOUD_LOAD_SUCCESS_MESSAGE = "Restored with data from the ";

constexpr const char* CLOUD_SUCCESS_SIGNED_IN_MESSAGE = "Sign-in succeeded";
constexpr const char* RESTART_GAME_MESSAGE = "Relaunch the app.";
constexpr const char* CHECK_NETWORK_CONNECTION_MESSAGE = "Please check your internet connection.";
constexpr const char* SAVE_REFUSED_MESSAGE =
    "Your progress can't be saved: the disk refuses it. The game keeps trying.";
constexpr const char* SAVE_REPAIRED_MESSAGE =
    "Your save was damaged or missing, so it has been rebuilt from what could still be read and its last good copy.";
constexpr const char* SAVE_ROLLED_BACK_MESSAGE =
    "Your save had lost its latest changes, so the game has taken up its last good copy, which was newer.";
// Followed by a list of what was damaged.
constexpr const char* VALUES_RECOVERED_MESSAGE = "Part of your save was damaged. Taken back from its last good copy: ";
constexpr const char* VALUES_LOST_MESSAGE = "Part of your save was damaged beyond repair and starts afresh: ";
constexpr const char* BACKUP_DAMAGED_MESSAGE = "The backup is damaged, so nothing was restored.";
constexpr const char* BACKUP_MISSING_MESSAGE = "There is no backup to restore yet.";
// Followed by a list of what was left as it was.
constexpr const char* BACKUP_PARTLY_DAMAGED_MESSAGE = "Part of the backup is damaged, so this stays as it was: ";

/// What the player calls each saved value.
constexpr std::pair<std::string_view, std::string_view> kValueNames[] = {
    {"TutorialNumber", "the tutorial"},
    {"TotalGold", "your gold"},
    {"CollectGold", "the gold collected"},
    {"TotalCash", "your jewels"},
    {"TotalBrain", "your brains"},
    {"TotalZombieKill", "your zombie count"},
    {"CurrentLanguage", "the language"},
    {"TotalDungeonClear", "your dungeon clears"},
    {"EmergencyLeftTime", "the S.O.S. event"},
    {"CurrentPlayerID", "your batter"},
    {"CurrentPetID", "your pet"},
    {"CurrentBatID", "your bat"},
    {"TopClearedStageID", "your furthest stage"},
    {"LastPlayedStageID", "your last stage"},
    {"LastClearedStageID", "your last stage"},
    {"CurrentDungeonWave", "your dungeon run"},
    {"CurrentDungeonID", "your dungeon run"},
    {"StageRecord", "your stage stars and scores"},
    {"PlayerRecord", "your batters"},
    {"BatRecord", "your bats"},
    {"PetRecord", "your pets"},
    {"BallRecord", "your balls"},
    {"MonsterRecord", "your zombie collection"},
    {"AchieveRecord", "your achievements"},
};

/// "your gold, your bats and your pets", each once.
std::string NamesOf(const std::vector<std::string>& keys) {
    std::vector<std::string> names;
    for (const std::string& key : keys) {
        std::string name = "other progress";
        for (const auto& [known, called] : kValueNames) {
            if (known == key) name = called;
        }
        if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(std::move(name));
    }
    if (names.size() < 2) return names.empty() ? "" : names.front() + ".";
    const std::string last = names.back();
    names.pop_back();
    return fmt::format("{} and {}.", fmt::join(names, ", "), last);
}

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

std::string WithServiceName(const char* message) {
    return fmt::format("{}'{}'", message, Services::Cloud().DisplayName());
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
    Ask(WithServiceName(CLOUD_NOT_SIGNED_IN_MESSAGE) + "?", &CloudManager::SignedInCloudSync_NoResultPopup);
}

std::string SignInMessage(RESULT_CODE code) {
    if (code == RESULT_CODE::SUCCESS) return CLOUD_SUCCESS_SIGNED_IN_MESSAGE;
    if (code == RESULT_CODE::ERROR_NETWORK_FAILED) return CHECK_NETWORK_CONNECTION_MESSAGE;
    return WithServiceName(CLOUD_FAILED_SIGNED_IN_MESSAGE);
}

void OnCloudSyncSignedInResult(RESULT_CODE code) {
    Tell(SignInMessage(code));
}

void OnCloudSyncSignedInResult_NoPopup(RESULT_CODE code) {
    Log::Write(code == RESULT_CODE::SUCCESS ? Log::Level::Info : Log::Level::Error, SignInMessage(code));
}

void OnCloudSyncSaveComplete(RESULT_CODE code) {
    Tell(code == RESULT_CODE::SUCCESS ? WithServiceName(CLOUD_BACKUP_SUCCESS_MESSAGE)
                                      : CHECK_NETWORK_CONNECTION_MESSAGE);
}

void OnCloudSyncLoadComplete(RESULT_CODE code) {
    if (code != RESULT_CODE::SUCCESS) {
        switch (Services::Cloud().LastLoadFault()) {
            case BackupFault::Damaged: return Tell(BACKUP_DAMAGED_MESSAGE);
            case BackupFault::Missing: return Tell(BACKUP_MISSING_MESSAGE);
            default: return Tell(CHECK_NETWORK_CONNECTION_MESSAGE);
        }
    }
    // The screens and managers were built from the old state.
    const auto relaunch = [] { Tell(RESTART_GAME_MESSAGE, &CloudManager::QuitApplication); };
    Tell(WithServiceName(CLOUD_LOAD_SUCCESS_MESSAGE), [relaunch] {
        const std::vector<std::string>& refused = CloudValue::FoundDamage().refused;
        if (refused.empty()) return relaunch();
        Tell(BACKUP_PARTLY_DAMAGED_MESSAGE + NamesOf(refused), relaunch);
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
        Tell(SAVE_REFUSED_MESSAGE);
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
    if (Services::Prefs().WasRepaired()) Tell(SAVE_REPAIRED_MESSAGE);
    if (Services::Prefs().TookLastGoodCopy()) Tell(SAVE_ROLLED_BACK_MESSAGE);
    const CloudValue::Damage& damage = CloudValue::FoundDamage();
    if (!damage.recovered.empty()) Tell(VALUES_RECOVERED_MESSAGE + NamesOf(damage.recovered));
    if (!damage.lost.empty()) Tell(VALUES_LOST_MESSAGE + NamesOf(damage.lost));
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
    Engine::Get().Abort(reason);
}

void CloudManager::ReloadScene() {
    State().isDataLoaded = false;
    Scene::Get().Load(Scene::Get().Name());
}
