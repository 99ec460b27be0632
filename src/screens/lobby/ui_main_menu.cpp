/*
 * Sets the two volumes and resumes, restarts or leaves the stage. OnPlay, OnRestart and
 * QuitToLobby all end the menu through OnClose, which commits the client data before closing. A
 * running tutorial changes two of the ways: a restart loads its stage directly, and quitting asks
 * first.
 */
#include "screens/lobby/ui_main_menu.h"

#include "data/state/client_data_settings.h"
#include "engine/scene/schema.h"
#include "engine/ui/slider.h"
#include "presentation/audio/sound_manager.h"
#include "presentation/ui/gui_manager.h"
#include "screens/ingame/stage_exit.h"
#include "screens/startup/ui_tutorial.h"

REGISTER_COMPONENT(UIMainMenu);

void UIMainMenu::Describe(Schema& schema) {
    DESCRIBE_METHOD(OnBGMChange);
    DESCRIBE_METHOD(OnSFXChange);
    DESCRIBE_METHOD(OnSFXChangeRelease);
    DESCRIBE_METHOD(OnPlay);
    DESCRIBE_METHOD(OnRestart);
    DESCRIBE_METHOD(OnQuit);
}

void UIMainMenu::Initialize() {
    GetPart("BGMSlider")->GetComponent<Slider>()->SetValue(SoundManager::instance->AudioBGMVolume());
    GetPart("SFXSlider")->GetComponent<Slider>()->SetValue(SoundManager::instance->AudioVolume());
}

void UIMainMenu::OnBGMChange(float volume) {
    // Ignores a volume that is already set, such as the one Initialize has just put into the
    // slider.
    if (volume != SoundManager::instance->AudioBGMVolume()) SoundManager::instance->SetAudioBGMVolume(volume);
}

void UIMainMenu::OnSFXChange(float volume) {
    if (volume != SoundManager::instance->AudioVolume()) SoundManager::instance->SetAudioVolume(volume);
}

void UIMainMenu::OnPlay() {
    PlaySound("button");
    // Returns the game to the state it had before the menu paused it.
    MainRoot::instance->OnActiveMainGameEventChanged(MainRoot::instance->PrevMainGameEventReason);
    OnClose();
}

void UIMainMenu::OnRestart() {
    PlaySound("button");
    StageExit::EndRun();
    // The tutorial's stage is loaded again at once, and nothing of the lobby may open over it.
    const bool tutorial = ClientDataSettings::TutorialNumber() >= 0;
    // The run is already ended here. A tutorial loads its stage and starts over, whereas otherwise
    // the choice is reopened further down, after the dungeon has been abandoned.
    if (tutorial) {
        MainRoot::instance->OnActiveSceneEventChanged(SceneReason::MainGameLoadingScene);
        GUIManager::instance->GetGameUI<UITutorial>()->RestartTutorial();
    }
    StageExit::AbandonDungeon();
    if (!tutorial) StageExit::ReopenChoice();
    OnClose();
}

void UIMainMenu::OnQuit() {
    PlaySound("button");
    if (ClientDataSettings::TutorialNumber() >= 0) {
        GUIManager::instance->AddMessagePopup(PopupType::DefaultPopup, PopupStyle::POPUP_YESNO,
                                              "do you wanna stop tutorial?", {this, &UIMainMenu::StopTutorial});
        // The menu stays open under the question and the run is untouched; only a yes goes on to
        // StopTutorial.
        return;
    }
    StageExit::AbandonDungeon();
    QuitToLobby();
}

void UIMainMenu::StopTutorial() {
    GUIManager::instance->GetGameUI<UITutorial>()->StopTutorial();
    QuitToLobby();
}

void UIMainMenu::QuitToLobby() {
    // The run ends before the menu closes, and the lobby opens last, once both are gone.
    StageExit::EndRun();
    OnClose();
    StageExit::OpenLobby();
}

void UIMainMenu::OnClose() {
    ClientDataSettings::SerializeJsonDataCommit();
    CloseSelf();
}
