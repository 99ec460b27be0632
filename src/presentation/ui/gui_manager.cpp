/*
 * Creates the screens from their templates, keeps them in GameGUIList by name, and opens and
 * closes them from there. CreateScreen fills the list during PreLoading, and until then every
 * lookup fails. Opening also tracks the current and the previous page, so that one page gives way
 * to the next. Messages travel from AddMessagePopup, or from the PlayerPrompts hooks, into a queue
 * that OnFrame empties whenever the message popup is closed.
 */
#include "presentation/ui/gui_manager.h"

#include "data/persistence/player_prompts.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/scene/schema.h"
#include "presentation/audio/sound_manager.h"
#include "presentation/ui/ui_message_popup.h"

REGISTER_COMPONENT(GUIManager);

namespace {

bool IsPage(std::string_view name) {
    using enum GUIPrefabName;
    for (const GUIPrefabName page : {UIStartMenu, UIMainLobby, UIMainShop, UISelectMap, UISelectStage}) {
        if (name == ScreenName(page)) return true;
    }
    return false;
}

}  // namespace

void GUIManager::Describe(Schema& schema) {
    DESCRIBE_FIELDS(UICameraObject, UIBackCameraObject, UI3DCameraObject, UI3DRootObject, UIShopCameraObject);
}

void GUIManager::OnAttach() {
    Singleton::OnAttach();
    // The hooks capture nothing and look up the instance when they are called, so they must be
    // cleared once that instance goes.
    PlayerPrompts::Ask = [](std::string question, Callback onYes) {
        instance->AddMessagePopup(PopupType::DefaultPopup, PopupStyle::POPUP_YESNO, std::move(question),
                                  std::move(onYes));
    };
    PlayerPrompts::Tell = [](std::string message, Callback onOk) {
        instance->AddMessagePopup(PopupType::DefaultPopup, PopupStyle::POPUP_OK, std::move(message), std::move(onOk));
    };
}

void GUIManager::OnDestroy() {
    // A second manager that is not the registered instance must not clear the hooks, which still
    // serve the first.
    if (instance.Get() != this) return;
    PlayerPrompts::Ask = {};
    PlayerPrompts::Tell = {};
}

void GUIManager::OnStart() {
    MainRoot::instance->ActiveSceneEventChanged.Add({this, &GUIManager::OnSceneEventChanged});
}

void GUIManager::OnFrame() {
    if (Input::KeyDown(Key::Escape)) {
        if (IsClosed(GUIPrefabName::UIQuitPopup)) OpenGameUI(GUIPrefabName::UIQuitPopup);
    } else if (!MessageValueList.empty() && IsClosed(GUIPrefabName::UIMessagePopup)) {
        // The message is moved out and removed before the popup opens, so it can't be shown twice.
        // This ends the life of the entry that AddMessagePopup gave out.
        const MessageData message = std::move(MessageValueList.front());
        MessageValueList.pop_front();
        OpenGameUI<UIMessagePopup>()->OpenMessage(message);
    }
}

void GUIManager::PreLoading() {
    for (const std::string_view name : kScreenNames) {
        if (name != ScreenName(GUIPrefabName::UIStartLoading)) CreateScreen(name);
    }
}

Ref<GameUIBase> GUIManager::OpenGameUI(std::string_view type) {
    // A copy, since the name may be one of the two page fields that change below.
    const std::string name(type);
    // The lookup comes before any page change, so a name that is not registered leaves the current
    // page open.
    const Ref<GameUIBase> screen = GetGameUI(name);
    if (!screen) return {};
    if (IsPage(name)) {
        // Going from UIMainLobby to UIMainShop closes the lobby and makes it prevPage. Opening
        // UIMainShop again closes nothing and keeps prevPage, so the way back is not lost.
        if (!currentPage.empty() && currentPage != name) {
            CloseGameUI(currentPage);
            prevPage = currentPage;
        }
        currentPage = name;
    }
    Log::Info("opened {}", name);
    screen->SetActive(true);
    screen->Initialize();
    return screen;
}

Ref<GameUIBase> GUIManager::PrevOpenGameUI() {
    // This swaps the two pages, so a second call returns to the first. Before a second page has
    // been opened, prevPage is empty, and the call logs an error and returns nothing.
    return OpenGameUI(prevPage);
}

void GUIManager::CloseGameUI(std::string_view type) {
    const Ref<GameUIBase> screen = GetGameUI(type);
    if (!screen) return;
    screen->Dispose();
    // The page fields stay as they are, so currentPage can name a page that is closed.
    screen->SetActive(false);
}

Ref<GameUIBase> GUIManager::GetGameUI(std::string_view type) const {
    const Ref<GameUIBase>* screen = GameGUIList.Find(std::string(type));
    if (screen && *screen) return *screen;
    Log::Error("{} 없다..", type);
    return {};
}

bool GUIManager::IsOpen(std::string_view type) const {
    const Ref<GameUIBase>* screen = GameGUIList.Find(std::string(type));
    return screen && *screen && (*screen)->IsActive();
}

MessageData& GUIManager::AddMessagePopup(PopupType popupType, PopupStyle popupStyle, std::string message,
                                         MessageData::OkEventHandler sender, MessageData::NoEventHandler sender2) {
    MessageData& request = MessageValueList.emplace_back();
    request.enPopupType = popupType;
    request.enPopupStyle = popupStyle;
    request.Message = std::move(message);
    request.ActiveOk = std::move(sender);
    request.ActiveNo = std::move(sender2);
    return request;
}

void GUIManager::ReportWrongClass(std::string_view name) {
    Log::Error("the screen registered as {} is of another class", name);
}

void GUIManager::OnSceneEventChanged(SceneReason reason) {
    if (reason == SceneReason::MainGameLoadingScene) {
        CloseGameUI(GUIPrefabName::UIMainScene);
        CloseGameUI(GUIPrefabName::UIMainBG);
        CloseGameUI(GUIPrefabName::UIMainLobby);
        CloseGameUI(GUIPrefabName::UISelectStage);
    } else if (reason == SceneReason::MainLobbyScene) {
        SoundManager::instance->PlayBGMSound("ui_bgm", true);
        CloseGameUI(GUIPrefabName::UIMainGame);
    }
}

void GUIManager::CreateScreen(std::string_view name) {
    const Template source(fmt::format("GUI/{}", name));
    const bool isHud = name == ScreenName(GUIPrefabName::UIMainGame);
    const Ref<Object> object = source.Instantiate(isHud ? UIBackCameraObject : UICameraObject);
    if (!object) return;
    // Made inactive before it is registered, so IsOpen is false until OpenGameUI activates it.
    object->SetActive(false);
    if (const auto screen = object->GetComponent<GameUIBase>()) {
        GameGUIList.Add(std::string(name), screen);
    } else {
        Log::Error("{} has no screen component", source.Path());
    }
}

bool GUIManager::IsClosed(GUIPrefabName type) const {
    // This is not the opposite of IsOpen: an unregistered screen is neither open nor closed.
    // OnFrame relies on that, since it uses the opened message popup without a null check.
    return GameGUIList.Contains(std::string(ScreenName(type))) && !IsOpen(type);
}
