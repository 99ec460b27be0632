#pragma once

#include "presentation/ui/game_ui_base.h"

/// A popup in which chests are opened. "BoxBackSprite" covers it from their arrival until "ClaimButton", which comes
/// once the last is open, has been tapped.
class TreasureBoxPopup : public GameUIBase {
public:
    void Describe(Schema& schema) override;
    void OnCreate() override;
    void Dispose() override {}

    void PurchaseTreaseure(int boxCount);
    /// A chest has been opened.
    void ClaimEnable();
    void OnClaimClick();

    /// Holds the chests.
    Ref<Object> boxObject;

protected:
    void ClearBoxes();

private:
    int claimBoxCount = 0;
    int totalBoxCount = 0;
};
