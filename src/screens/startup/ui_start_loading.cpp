#include "screens/startup/ui_start_loading.h"

#include <pugixml.hpp>

#include "data/persistence/cloud_manager.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/scene/schema.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "presentation/ui/gui_manager.h"
#include "services/movies/movie_player.h"
#include "services/services.h"
#include "services/storage/files.h"

REGISTER_COMPONENT(UIStartLoading);

namespace {

constexpr float kAfterMovieSeconds = 0.5f, kSignInSeconds = 0.5f, kSlideSeconds = 0.2f, kCloseSeconds = 1;
constexpr float kDotSeconds = 0.1f;

constexpr std::string_view kNewOptions = R"(<?xml version="1.0" encoding="utf-8" standalone="yes"?>
<GameOption>
  <PlayIntro>1</PlayIntro>
</GameOption>
)";

void CreateXml(const std::filesystem::path& file) {
    if (!Files::WriteAtomically(file, kNewOptions)) Log::Warning("can't write {}", file.string());
}

/// A damaged file is left alone, and only means that the opening plays again.
int ReadXml(const std::filesystem::path& file) {
    pugi::xml_document document;
    bool sound = document.load_file(file.c_str());
    int playIntro = 0;
    for (const pugi::xml_node options : document.children("GameOption")) {
        for (const pugi::xml_node node : options.children("PlayIntro")) sound &= Parse(node.text().get(), playIntro);
    }
    if (!sound) Log::Warning("can't make sense of {}; going on without it", file.string());
    return sound ? playIntro : 0;
}

}  // namespace

void UIStartLoading::OnStart() {
    const std::filesystem::path file = Services::DataPath() / "plonkfield.xml";
    if (std::error_code ignored; std::filesystem::exists(file, ignored)) {
        playIntro = ReadXml(file);
    } else {
        CreateXml(file);
    }
    Initialize();
}

void UIStartLoading::Initialize() {
    ShowLoading(false);
    StartRoutine(AnimateLabel());
    StartRoutine(PlayMovies());
}

void UIStartLoading::ShowLoading(bool shown) {
    // The logo and the bar are all below the background.
    GetSprite("BackgroundSprite")->SetActive(shown);
}

Routine UIStartLoading::PlayMovies() {
    MoviePlayer::Play("Wd_Logo.mp4");
    co_await Seconds(kAfterMovieSeconds);
    if (playIntro != 1) {
        MoviePlayer::Play("qv_open02.mp4");
        co_await Seconds(kAfterMovieSeconds);
    }
    ShowLoading(true);
    co_await StartLoadingEvent();
}

Routine UIStartLoading::AnimateLabel() {
    for (int dots = 0;; dots = (dots + 1) % 4) {
        co_await Seconds(kDotSeconds);
        GetLabel("LoadingLabel")->SetText("downloading" + std::string(dots, '.'));
    }
}

Routine UIStartLoading::StartLoadingEvent() {
    co_await NextFrame();
    CloudManager::SignedInCloudSync_NoResultPopup();
    co_await Seconds(kSignInSeconds);
    GUIManager::instance->GameGUIList.Add("UIStartLoading", this);
    SetProgressValue(0.5f);
}

void UIStartLoading::SetProgressValue(float targetValue) {
    slide_.Stop();
    slide_ = StartRoutine(SlideBar(targetValue));
}

Routine UIStartLoading::SlideBar(float targetValue) {
    const Ref<Sprite> bar = GetSprite("LoadingBarSprite");
    const float from = bar->FillAmount();
    for (float seconds = 0; seconds < kSlideSeconds;) {
        co_await NextFrame();
        seconds += Clock::Delta();
        bar->SetFillAmount(Lerp(from, targetValue, seconds / kSlideSeconds));
    }
    StartRoutine(loadingStep++ == 0 ? LoadGameScene() : StartLoadingCloseEvent());
}

Routine UIStartLoading::LoadGameScene() {
    Scene::Get().Load("London");
    while (Scene::Get().IsLoading()) co_await NextFrame();
    MainRoot::instance->OnActiveSceneEventChanged(SceneReason::DataLoadingScene);
}

Routine UIStartLoading::StartLoadingCloseEvent() {
    co_await Seconds(kCloseSeconds);
    CloseSelf();
}
