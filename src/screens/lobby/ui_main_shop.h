#pragma once

#include "presentation/ui/game_ui_base.h"

enum class UIShopType { GoldShop, BatShop, PetShop, CharacterShop, BaseballShop };

/// The shop.
class UIMainShop : public GameUIBase {
public:
    bool batNew = false;
    int currentBaseballPos = 0;
    void PurchaseItemSuccess(const std::string& itemType);

    UIShopType currentShopType = UIShopType::BatShop;
};
