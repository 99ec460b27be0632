/*
 * Keeps an interstitial advert in stock and shows it on every ShowCount_Interstitial-th request.
 * Starting up initializes the advert service, whose completion handler makes the first request.
 * Each closing of an advert then requests the next, so a fresh one loads while play goes on.
 */
#include "presentation/ui/ad_manager.h"

#include "engine/core/log.h"
#include "engine/scene/schema.h"
#include "services/adverts/advert_service.h"
#include "services/services.h"
#include "services/settings/settings.h"

REGISTER_COMPONENT(ADManager);

void ADManager::Describe(Schema& schema) {
    DESCRIBE_FIELDS(ShowCount_Interstitial);
}

void ADManager::OnStart() {
    Services::Adverts().Initialize(Callback(this, &ADManager::HandleInitCompleteAction));
}

void ADManager::ShowInterstitial() {
    ++m_iCount_Interstitial;
    // A request that finds nothing loaded has still been counted. With ShowCount_Interstitial at
    // 3, a third request that finds none only loads, and the fourth shows the advert if it is
    // ready by then.
    if (!Interstitial || !Interstitial->IsLoaded()) {
        RequestInterstitial();
    } else if (m_iCount_Interstitial >= ShowCount_Interstitial) {
        m_iCount_Interstitial = 0;
        Interstitial->Show();
    }
}

void ADManager::RequestInterstitial() {
    Interstitial.reset();
    Interstitial = Services::Adverts().CreateInterstitial(Services::Config().Text("AdUnit"));
    // The handlers are attached before Load, so that no event of this advert can come before its
    // listener.
    Interstitial->onLoaded = Callback(this, &ADManager::HandleOnAdLoaded);
    Interstitial->onFailedToLoad = Delegate<void(const std::string&)>(this, &ADManager::HandleOnAdFailedToLoad);
    Interstitial->onOpened = Callback(this, &ADManager::HandleOnAdOpened);
    Interstitial->onClosed = Callback(this, &ADManager::HandleOnAdClosed);
    Interstitial->Load();
}

void ADManager::HandleInitCompleteAction() {
    Log::Info("ADManager Initialization complete");
    Services::Adverts().SetTestDevices({Services::Config().Text("AdTestDevice")});
    RequestInterstitial();
}

void ADManager::HandleOnAdLoaded() {
    Log::Info("ADManager HandleAdLoaded event received");
}

void ADManager::HandleOnAdFailedToLoad(const std::string& message) {
    Log::Info("ADManager HandleFailedToReceiveAd event received with message: {}", message);
}

void ADManager::HandleOnAdOpened() {
    Log::Info("ADManager HandleAdOpened event received");
}

void ADManager::HandleOnAdClosed() {
    Log::Info("ADManager HandleAdClosed event received");
    RequestInterstitial();
}
