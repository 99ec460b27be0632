#pragma once

#include "services/adverts/advert_service.h"

class ResultQueue;

/// Adverts without a network: the ad unit is the name of one of the game's pictures, which is shown until it is
/// tapped. With no ad unit, every load fails for want of a fill, and players see no advert.
class PictureAdverts : public AdvertService {
public:
    explicit PictureAdverts(ResultQueue& results) : results_(results) {}

    void Initialize(std::function<void()> done) override;
    /// Nobody is billed for these adverts, so every device is as good as a test device.
    void SetTestDevices(std::vector<std::string> deviceIds) override {}
    std::shared_ptr<InterstitialAdvert> CreateInterstitial(std::string adUnit) override;

private:
    ResultQueue& results_;
};
