#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"

class InterstitialAdvert;

/// Keeps one full-screen advert loaded and shows it before stages. The game never waits for one to load.
class ADManager : public Singleton<ADManager> {
public:
    void Describe(Schema& schema) override;
    void OnStart() override;
    void OnDestroy() override { Interstitial.reset(); }

    /// Counts a request and shows the advert if its turn has come. With none loaded, it starts a new load instead.
    void ShowInterstitial();
    /// Drops the present advert and starts loading another.
    void RequestInterstitial();

    /// How many requests make one advert.
    int ShowCount_Interstitial = 1;

private:
    void HandleInitCompleteAction();
    void HandleOnAdLoaded();
    void HandleOnAdFailedToLoad(const std::string& message);
    void HandleOnAdOpened();
    void HandleOnAdClosed();

    int m_iCount_Interstitial = 0;
    std::shared_ptr<InterstitialAdvert> Interstitial;
};
