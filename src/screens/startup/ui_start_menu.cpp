/*
 * Shows the title screen and leads from it to the story, the news or the options. The story button
 * replaces this screen with the main scene and the lobby, while the other two open their panels
 * over it.
 */
#include "screens/startup/ui_start_menu.h"

#include "data/state/client_data_settings.h"
#include "engine/scene/schema.h"
#include "engine/ui/sprite.h"
#include "presentation/ui/gui_manager.h"
#include "presentation/ui/ui_main_bg.h"
#include "screens/startup/ui_tutorial.h"

REGISTER_COMPONENT(UIStartMenu);

void UIStartMenu::Describe(Schema& schema) {
    StoryButtonScreen::Describe(schema);
    DESCRIBE_METHOD(OnStoryModeClick);
    DESCRIBE_METHOD(OnNewsClick);
    DESCRIBE_METHOD(OnOptionClick);
}

void UIStartMenu::Initialize() {
    GUIManager::instance->GetGameUI<UIMainBG>()->ChangeSprite("start_back", false);
    GetPart("StartMenuObject")->SetActive(true);
    GetPart("PatchProcessObject")->SetActive(false);
}

void UIStartMenu::SetProgressValue() {
    // The step stops at 14, so further calls leave the bar full. The seventh call fills it to 7 /
    // 14 = 0.5.
    patchStep = std::min(patchStep + 1, kPatchSteps);
    GetPart("PatchProcessObject")->SetActive(true);
    GetSprite("PatchProgess")->SetFillAmount(static_cast<float>(patchStep) / kPatchSteps);
}

void UIStartMenu::OnStoryModeClick() {
    GUIManager& gui = *GUIManager::instance;
    // Read before any screen is closed or opened, so the choice rests on the state at the moment
    // of the click.
    const bool inTutorial = ClientDataSettings::TutorialNumber() >= 0;
    PlaySound("button");
    CloseSelf();
    gui.CloseGameUI(GUIPrefabName::UIMainBG);
    gui.OpenGameUI(GUIPrefabName::UIMainScene);
    gui.OpenGameUI(GUIPrefabName::UIMainLobby);
    if (inTutorial) gui.OpenGameUI<UITutorial>()->NextTutorial();
}

void UIStartMenu::OnNewsClick() {
    PlaySound("button");
    GUIManager::instance->OpenGameUI(GUIPrefabName::UIStartNews);
}

void UIStartMenu::OnOptionClick() {
    PlaySound("button");
    GUIManager::instance->OpenGameUI(GUIPrefabName::UIOption);
}
