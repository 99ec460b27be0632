#pragma once

#include "screens/lobby/treasure_box_popup.h"

/// The chests on offer, each in a `UIShopSlot`.
class UITreasurePopup : public TreasureBoxPopup {
public:
    void Describe(Schema& schema) override;
    void Initialize() override;
    void OnCloseClick();
};
