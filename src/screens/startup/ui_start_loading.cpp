/*
 * Takes the game from its first movie to the loaded street. OnStart reads or creates the options
 * file and starts the logo; OnFrame then steps through the movies, the bar and the label by their
 * flags. After the movies StartLoadingEvent starts the cloud sync and slides the bar to one half,
 * and the end of that slide loads the scene. The end of any later slide, asked for through
 * SetProgressValue, closes the screen.
 */
#include "screens/startup/ui_start_loading.h"

#include <pugixml.hpp>

#include <sstream>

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

constexpr float kAfterMovieSeconds = 0.5f, kSignInSeconds = 0.5f, kCloseSeconds = 1;
constexpr float kDotSeconds = 0.1f;
constexpr int kDotCycle = 4;

// The value is set as text, so pugixml escapes any markup in it.
pugi::xml_node CreateNode(pugi::xml_node parent, const char* name, const char* innerXml) {
    pugi::xml_node node = parent.append_child(name);
    node.text().set(innerXml);
    return node;
}

void CreateXml(const std::filesystem::path& file) {
    pugi::xml_document document;
    pugi::xml_node declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "utf-8";
    declaration.append_attribute("standalone") = "yes";
    CreateNode(document.append_child("GameOption"), "PlayIntro", "1");
    std::ostringstream text;
    document.save(text, "  ");
    // If the write fails the file stays absent, and the opening plays again at the next launch.
    if (!Files::WriteAtomically(file, text.str())) Log::Warning("can't write {}", file.string());
}

/// A damaged file is left alone, and only means that the opening plays again.
int ReadXml(const std::filesystem::path& file) {
    pugi::xml_document document;
    // Read as the saves are: a link is not followed, and a pipe doesn't keep the start waiting.
    const std::optional<std::string> text = Files::Read(file);
    bool sound = text && document.load_buffer(text->data(), text->size());
    int playIntro = 0;
    for (const pugi::xml_node options : document.children("GameOption")) {
        // One value that can't be parsed spoils the whole result. If there are several PlayIntro
        // nodes, the last one counts, and with none the result is 0.
        for (const pugi::xml_node node : options.children("PlayIntro")) sound &= Parse(node.text().get(), playIntro);
    }
    if (!sound) Log::Warning("can't make sense of {}; going on without it", file.string());
    return sound ? playIntro : 0;
}

}  // namespace

void UIStartLoading::OnStart() {
    const std::filesystem::path file = Services::DataPath() / "plonkfield.xml";
    if (Files::KindOf(file) != Files::Kind::Absent) {
        playIntro = ReadXml(file);
    } else {
        // The new file says 1, but playIntro stays 0 for this run. So the opening plays now and is
        // skipped from the next launch on.
        CreateXml(file);
    }
    Initialize();
}

void UIStartLoading::Initialize() {
    ShowLoading(false);
    updateLoadingLabel = true;
    playOpeningMove = true;
    playMoveStep = 1;
    openingDelaySec = 0;
    MoviePlayer::Play("Wd_Logo.mp4");
}

void UIStartLoading::ShowLoading(bool shown) {
    // The logo and the bar are all below the background.
    GetSprite("BackgroundSprite")->SetActive(shown);
}

void UIStartLoading::OnFrame() {
    if (playOpeningMove) UpdateOpening();
    if (updateSlider) UpdateSlider();
    if (updateLoadingLabel) UpdateLoadingLabel();
}

// Acts half a second after each movie. At step 1 it plays the opening unless playIntro is 1; on
// its next turn, or at once if the opening is skipped, it shows the background and starts loading.
void UIStartLoading::UpdateOpening() {
    if ((openingDelaySec += Clock::Delta()) < kAfterMovieSeconds - Clock::kSlackSeconds) return;
    openingDelaySec = 0;
    if (playMoveStep == 1 && playIntro != 1) {
        playMoveStep = 2;
        MoviePlayer::Play("qv_open02.mp4");
        return;
    }
    playOpeningMove = false;
    playMoveStep = -1;
    ShowLoading(true);
    StartRoutine(StartLoadingEvent());
}

void UIStartLoading::UpdateSlider() {
    const Ref<Sprite> bar = GetSprite("LoadingBarSprite");
    // In a slide from 0 to 0.5 that takes 0.2 seconds, t is 0.5 after 0.1 seconds and the bar
    // stands at 0.25.
    const float t = (sliderDelaySec += Clock::Delta()) / sliderDuration;
    if (sliderDelaySec < sliderDuration - Clock::kSlackSeconds)
        return bar->SetFillAmount(Lerp(currentSliderValue, targetSliderValue, t));
    // Cleared before the routine starts, or the next frame would finish the same slide again and
    // count one step too many.
    updateSlider = false;
    bar->SetFillAmount(targetSliderValue);
    StartRoutine(loadingStep++ == 0 ? LoadGameScene() : StartLoadingCloseEvent());
}

void UIStartLoading::UpdateLoadingLabel() {
    if ((loadingLabelDelaySec += Clock::Delta()) < kDotSeconds - Clock::kSlackSeconds) return;
    loadingLabelDelaySec = 0;
    // The label goes through no dots, one, two and three, so a round takes about 0.4 seconds.
    GetLabel("LoadingLabel")->SetText("downloading" + std::string(loadingLabelStep, '.'));
    loadingLabelStep = (loadingLabelStep + 1) % kDotCycle;
}

Routine UIStartLoading::StartLoadingEvent() {
    co_await NextFrame();
    CloudManager::SignedInCloudSync_NoResultPopup();
    // The wait has a fixed length and doesn't depend on how the sync turns out.
    co_await Seconds(kSignInSeconds);
    GUIManager::instance->GameGUIList.Add("UIStartLoading", this);
    SetProgressValue(0.5f);
}

// The slide starts from what the bar shows now, so it never jumps. A call during a slide replaces
// that slide, which then isn't counted in loadingStep.
void UIStartLoading::SetProgressValue(float targetValue) {
    updateSlider = true;
    sliderDelaySec = 0;
    currentSliderValue = GetSprite("LoadingBarSprite")->FillAmount();
    targetSliderValue = targetValue;
}

Routine UIStartLoading::LoadGameScene() {
    Scene::Get().Load("London");
    while (Scene::Get().IsLoading()) co_await NextFrame();
    MainRoot::instance->OnActiveSceneEventChanged(SceneReason::DataLoadingScene);
}

Routine UIStartLoading::StartLoadingCloseEvent() {
    co_await Seconds(kCloseSeconds);
    updateLoadingLabel = false;
    CloseSelf();
}
