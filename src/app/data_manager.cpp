/*
 * Takes the game from loaded documents to the lobby when the hub raises DataLoadingScene. The
 * tables come first, the settings objects then set up their data from them, the managers are
 * initialised, the first screens open, and the lobby reason is raised last. A TableError stops
 * this sequence before any manager is touched and aborts the start. XmlBundleDataDownload is a
 * second way into dataLoading, and the tablesLoaded flag keeps it from loading what the first way
 * has already loaded.
 */
#include "app/data_manager.h"

#include <nlohmann/json.hpp>
#include "data/persistence/cloud_manager.h"
#include "data/state/client_data_settings.h"
#include "data/tables/baseball_data_settings.h"
#include "data/tables/pet_data_settings.h"
#include "data/tables/player_data_settings.h"
#include "data/tables/string_data_settings.h"
#include "data/tables/table_loader.h"

#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/grayscale_effect.h"
#include "engine/scene/schema.h"
#include "presentation/audio/sound_manager.h"
#include "presentation/effects/object_particle_manager.h"
#include "presentation/effects/particle_system_manager.h"
#include "presentation/ui/gui_manager.h"
#include "screens/lobby/ui_collection.h"
#include "screens/startup/ui_start_loading.h"
#include "screens/startup/ui_start_menu.h"
#include "screens/startup/ui_tutorial.h"
#include "services/http/http_client.h"
#include "services/services.h"
#include "services/settings/settings.h"
#include "stagerun/active_skill_manager.h"
#include "stagerun/baseball_manager.h"
#include "stagerun/camera_manager.h"
#include "stagerun/car_manager.h"
#include "stagerun/game_play_system.h"
#include "stagerun/pet_manager.h"
#include "stagerun/player_manager.h"
#include "stagerun/skill_manager.h"
#include "stagerun/stage_manager.h"
#include "waves/monster_manager.h"

REGISTER_COMPONENT(DataManager);

namespace {

constexpr const char* kXmlBundleName = "XmlDataBundle.assetBundle";
// The body limit 16 << 20 is 16,777,216 bytes, or 16 MiB.
constexpr HttpLimits kBundleLimits{.time = std::chrono::seconds(60), .bodyBytes = 16 << 20};

}  // namespace

void DataManager::Describe(Schema& schema) {
    DESCRIBE_FIELDS(PathList);
}

// The hub must exist by now, as its instance is followed without a check.
void DataManager::OnStart() {
    MainRoot::instance->ActiveSceneEventChanged.Add({this, &DataManager::Instance_ActiveSceneEventChanged});
}

void DataManager::dataLoading() {
    // Set before the work, so it stays true even if a load below throws; a download that finishes
    // later then doesn't start a second load.
    tablesLoaded = true;
    StringDataSettings::instance->LoadTable();
    TableLoader loader;
    for (const std::string& path : PathList) loader.LoadFile(path + ".xml");
    // Runs after the loop, once all the documents of PathList have gone through this one loader,
    // so a reference may point to a document further down the list.
    loader.CheckReferences();
}

Routine DataManager::XmlBundleDataDownload() {
    const std::string folder = Services::Config().Text("BundleURL");
    // A folder "base" gives "base/XmlDataBundle.assetBundle". An empty setting gives an empty
    // address rather than "/XmlDataBundle.assetBundle", and a failure without an error text is
    // logged below as "no address".
    auto download = Services::Http().Get(folder.empty() ? "" : folder + "/" + kXmlBundleName, kBundleLimits);
    while (!download->done) co_await NextFrame();
    if (!download->Succeeded()) {
        Log::Warning("no table package: {}", download->error.empty() ? "no address" : download->error);
        co_return;
    }
    // The package is a JSON object of texts by name.
    nlohmann::json package = nlohmann::json::parse(download->body, nullptr, false);
    // With exceptions turned off, a malformed body parses to a discarded value, which is no object
    // either. Broken JSON and a valid array or number therefore both end here, with nothing added
    // to bundlePathList.
    if (!package.is_object()) {
        Log::Warning("the table package {} is not a set of texts", kXmlBundleName);
        co_return;
    }
    for (const auto& [name, text] : package.items()) {
        // Members that are not strings are skipped without a message.
        if (text.is_string()) bundlePathList.emplace_back(name, text.get<std::string>());
    }
    package = {};

    // Every key of a second load would be a repeat.
    if (tablesLoaded) {
        Log::Info("the tables are loaded already, so the package's {} texts are only kept", bundlePathList.size());
    } else {
        try {
            dataLoading();
        } catch (const TableError& fault) {
            CloudManager::AbortStartup(fault.what());
            co_return;
        }
    }
    download.reset();
    // The GUI is looked up only now, as the download spans frames and the routine can't count on
    // the GUI being there. Without it the texts and tables are still kept.
    if (!GUIManager::instance) co_return;
    if (const Ref<UIStartMenu> menu = GUIManager::instance->GetGameUI<UIStartMenu>()) menu->SetProgressValue();
}

void DataManager::Instance_ActiveSceneEventChanged(SceneReason reason) {
    // The lobby reason raised at the end of this method reaches this handler too, and is turned
    // away here. The abort check matters because CloudManager can abort in its own OnStart, and no
    // tables should be loaded after that.
    if (reason != SceneReason::DataLoadingScene || Engine::Get().Aborted()) return;
    try {
        dataLoading();
    } catch (const TableError& fault) {
        CloudManager::AbortStartup(fault.what());
        // Leaving here keeps the managers from being set up on half-loaded tables, and the lobby
        // reason is never raised.
        return;
    }
    ClientDataSettings::Release();

    PlayerDataSettings::instance->InitPlayerData();
    PetDataSettings::instance->InitPetData();
    BaseballDataSettings::instance->InitBaseballData();

    InitManagers();
    PrepareScreens();
    // Comes last because the managers subscribed in InitManagers: raised any earlier, the lobby
    // reason would pass them by, and the screens might not be open yet.
    MainRoot::instance->OnActiveSceneEventChanged(SceneReason::MainLobbyScene);
}

// Each subscribes to the hub's events here, so this is also the order in which they hear of every change.
void DataManager::InitManagers() {
    StageManager::instance->InitStageSetting();
    SoundManager::instance->InitSoundSetting();
    ActiveSkillManager::instance->InitActiveSkillSetting();
    CameraManager::instance->InitCameraSetting();
    BaseballManager::instance->InitBaseballSetting();
    ObjectParticleManager::instance->InitObjectParticleSetting();
    ParticleSystemManager::instance->InitParticleSystemSetting();
    MonsterManager::instance->InitMonsterSetting();
    CarManager::instance->InitCarSetting();
    SkillManager::instance->InitSkillSetting();
    PlayerManager::instance->InitPlayerSetting();
    PetManager::instance->InitPetSetting();
    GamePlaySystem::instance->InitGameSetting();
    // The main camera must exist by this point, as the pointer to it is followed directly.
    GamePlaySystem::instance->failedComponent = Camera::Main()->GetComponent<GrayscaleEffect>();
}

void DataManager::PrepareScreens() {
    GUIManager& gui = *GUIManager::instance;
    // Has to precede the lookups below, whose results are used at once without a check:
    // UICollection and UITutorial must both exist by then, though neither is opened here.
    gui.PreLoading();
    gui.OpenGameUI(GUIPrefabName::UIMainBG);
    gui.OpenGameUI(GUIPrefabName::UIStartMenu);

    gui.GetGameUI<UICollection>()->SetCollectionList();

    // The number is cast as it stands, with no range check, so the values of TutorialScene must
    // keep matching the numbers that ClientDataSettings hands out.
    gui.GetGameUI<UITutorial>()->eTutorialScene =
        static_cast<UITutorial::TutorialScene>(ClientDataSettings::TutorialNumber());

    if (MainRoot::instance->CutScene) StartRoutine(StartLoadingEvent());
}

Routine DataManager::StartLoadingEvent() {
    constexpr float kDelaySeconds = 0.5f;
    co_await Seconds(kDelaySeconds);
    // Asked after the wait and not before, since the screen may have been closed during that half
    // second.
    if (GUIManager::instance->IsOpen(GUIPrefabName::UIStartLoading)) {
        GUIManager::instance->GetGameUI<UIStartLoading>()->SetProgressValue(1);
    }
}
