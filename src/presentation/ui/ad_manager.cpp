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
    Interstitial->onLoaded = [] { Log::Info("ADManager HandleAdLoaded event received"); };
    Interstitial->onFailedToLoad = [](const std::string& message) {
        Log::Info("ADManager HandleFailedToReceiveAd event received with message: {}", message);
    };
    Interstitial->onOpened = [] { Log::Info("ADManager HandleAdOpened event received"); };
    Interstitial->onClosed = Callback(this, &ADManager::HandleOnAdClosed);
    Interstitial->Load();
}

void ADManager::HandleInitCompleteAction() {
    Log::Info("ADManager Initialization complete");
    Services::Adverts().SetTestDevices({Services::Config().Text("AdTestDevice")});
    RequestInterstitial();
}

void ADManager::HandleOnAdClosed() {
    Log::Info("ADManager HandleAdClosed event received");
    RequestInterstitial();
}
