#pragma once

#include "presentation/ui/game_ui_base.h"

/// The shop.
class UIMainShop : public GameUIBase {
public:
    bool batNew = false;
    void PurchaseItemSuccess(const std::string& itemType);
};
