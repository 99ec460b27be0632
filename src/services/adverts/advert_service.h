#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

/// One full-screen advert. Its callbacks run at the end of a tick and may destroy it; none runs once it is gone.
class InterstitialAdvert {
public:
    virtual ~InterstitialAdvert() = default;

    virtual void Load() = 0;
    virtual bool IsLoaded() const = 0;
    /// Covers the game, whose ticks wait until the player closes the advert. An advert shows once a load.
    virtual void Show() = 0;

    std::function<void()> onLoaded;
    std::function<void(const std::string& message)> onFailedToLoad;
    std::function<void()> onOpened;
    std::function<void()> onClosed;
};

/// The source of adverts. The settings `AdUnit` and `AdTestDevice` configure it.
class AdvertService {
public:
    virtual ~AdvertService() = default;

    /// `done` is called at the end of a tick, on the main thread.
    virtual void Initialize(std::function<void()> done) = 0;
    /// Names the devices whose views must not be billed.
    virtual void SetTestDevices(std::vector<std::string> deviceIds) = 0;
    virtual std::shared_ptr<InterstitialAdvert> CreateInterstitial(std::string adUnit) = 0;
};
