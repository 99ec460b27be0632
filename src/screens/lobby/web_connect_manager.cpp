/*
 * Holds the coroutines that run behind the connecting popup, each of which closes UIConnect itself
 * but leaves opening it to the caller. StartGame goes on to save the settings and change the
 * scene, BuyShopItem reports to the shop, and the gold and heart purchases share one routine that
 * ends in a message.
 */
#include "screens/lobby/web_connect_manager.h"

#include "data/state/client_data_settings.h"
#include "engine/scene/schema.h"
#include "presentation/ui/ad_manager.h"
#include "presentation/ui/gui_manager.h"
#include "presentation/ui/ui_connect.h"
#include "screens/lobby/ui_emergency_popup.h"
#include "screens/lobby/ui_loading.h"
#include "screens/lobby/ui_main_shop.h"
#include "stagerun/stage_manager.h"

REGISTER_COMPONENT(WebConnectManager);

namespace {

constexpr float kConnectSeconds = 1;

// Stores the moment the event began, as text. A stored time of two or more characters is kept, so
// another emergency stage does not start the hour afresh.
void StartEmergencyHour() {
    // "0" stands for no event.
    if (ClientDataSettings::EmergencyLeftTime().size() <= 1) {
        ClientDataSettings::SetEmergencyLeftTime(
            std::to_string(ClientDataSettings::instance->CurrentDateTime.ToBinary()));
    }
    if (const auto popup = GUIManager::instance->GetGameUI<UIEmergencyPopup>()) popup->RefreshEmergencyList();
}

// The message is taken by value because the coroutine outlives the call: a reference to the
// caller's temporary would dangle after the wait.
Routine ConfirmPurchase(std::string message) {
    co_await Seconds(kConnectSeconds);
    GUIManager::instance->CloseGameUI<UIConnect>();
    GUIManager::instance->AddMessagePopup(PopupType::DefaultPopup, PopupStyle::POPUP_OK, message);
}

}  // namespace

Routine WebConnectManager::StartGame(std::string) {
    ADManager::instance->ShowInterstitial();
    co_await NextFrame();
    co_await Seconds(kConnectSeconds);

    if (StageID::IsEmergency(StageManager::instance->selectedStage)) StartEmergencyHour();
    // Comes after the emergency hour is set, so that a new start time is in place before the
    // commit.
    ClientDataSettings::SerializeJsonDataCommit();
    GUIManager::instance->CloseGameUI<UIConnect>();
    GUIManager::instance->GetGameUI<UILoading>()->OpenEvent();
    MainRoot::instance->OnActiveSceneEventChanged(SceneReason::MainGameLoadingScene);
}

Routine WebConnectManager::BuyShopItem(std::string itemType) {
    co_await Seconds(kConnectSeconds);
    // Looked up after the wait, since the shop may be gone by then; in that case only the
    // connecting popup is closed.
    if (const auto shop = GUIManager::instance->GetGameUI<UIMainShop>()) shop->PurchaseItemSuccess(itemType);
    GUIManager::instance->CloseGameUI<UIConnect>();
}

Routine WebConnectManager::BuyGoldItem(std::string) {
    return ConfirmPurchase("골드를 구매했습니다");
}

Routine WebConnectManager::BuyHeartItem(std::string) {
    return ConfirmPurchase("하트를 구매했습니다");
}
