#pragma once

#include <string>
#include <vector>

#include "data/main_root.h"
#include "engine/scene/component.h"

enum class RESULT_CODE { SUCCESS, ERROR_UNKNOWN, ERROR_NOT_SIGNED_IN, ERROR_NETWORK_FAILED, ERROR_DATA_NOT_LOADED };

/// Loads the player's saved state on its first frame, and backs it up to and restores it from the games service.
/// Exactly one stands in the game's scene; the static operations work without it.
class CloudManager : public Component {
public:
    /// Called once, with the next result of its kind.
    using ResultCallback = Delegate<void(RESULT_CODE)>;

    void Describe(Schema& schema) override;
    void OnStart() override;
    /// Tells the player when the disk refuses his progress.
    void OnFrame() override;
    void OnApplicationQuit() override;

    static void SignedInCloudSync(bool showResultpopup);
    static void SignedInCloudSync_NoResultPopup() { SignedInCloudSync(false); }
    /// These ask the player first, and tell him how it went.
    static void AskSaveCloud();
    static void AskLoadCloud();
    static void SaveCloudSync();
    static void LoadCloudSync();
    /// The backup after earning or spending. Nobody asked for it, so it never overwrites another install's backup,
    /// nor the cloud's copy of a value that was found damaged here.
    static void SaveCloudSync_NoPopup();

    static void SignInCloud(ResultCallback callback = {});
    static void SaveCloud(ResultCallback callback = {});
    static void LoadCloud(ResultCallback callback = {});
    static RESULT_CODE SaveLocal();
    static void LoadLocal();

    static bool isDataLoaded();
    /// Raised each time the state has been loaded, from the local store or from the cloud.
    static Event<>& onLoadComplete();

    static void QuitApplication();
    /// Logs why the game can't start and quits, without saving anything on the way out.
    static void AbortStartup(const std::string& reason);
    static void ReloadScene();

    bool cloudSaveEnabled = true;
    bool autoSignIn = true;
    /// Start from the cloud's save rather than the local one, which then only stands in if that fails.
    bool autoCloudLoad = true;

private:
    /// Once, on the start menu: what was found damaged at launch, and where it was mended from.
    void TellOfRepairs();
    void OnSignInFailed();
    void OnCloudSaveComplete(bool success);
    void OnCloudLoadComplete(bool success);

    bool toldOfRefusedSave = false;
    bool toldOfRepairedSave = false;
    SceneReason lastScene{};
};
