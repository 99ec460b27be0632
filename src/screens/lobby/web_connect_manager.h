#pragma once

#include <string>

#include "engine/scene/component.h"

/// The short sequences between a button and its effect, while the connecting popup covers the screen. No network is
/// involved: each waits a second and then acts. The caller starts the routine on its own component.
class WebConnectManager : public Singleton<WebConnectManager> {
public:
    /// Asks for an advert, starts the emergency hour if the stage calls for it, reopens the iris and loads the stage.
    Routine StartGame(std::string data);
    /// Completes the shop's purchase of this item.
    Routine BuyShopItem(std::string itemType);
    Routine BuyGoldItem(std::string itemType);
    Routine BuyHeartItem(std::string itemType);
};
