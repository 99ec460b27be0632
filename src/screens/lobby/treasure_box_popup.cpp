/*
 * Counts opened chests against the number given to PurchaseTreaseure and brings in the claim
 * button when they match. The claim empties the popup and refreshes the gold and cash displays.
 */
#include "screens/lobby/treasure_box_popup.h"

#include "engine/scene/schema.h"
#include "presentation/ui/ui_motion.h"
#include "screens/lobby/ui_main_scene.h"

void TreasureBoxPopup::Describe(Schema& schema) {
    DESCRIBE_FIELDS(boxObject);
    DESCRIBE_METHOD(OnClaimClick);
}

void TreasureBoxPopup::OnCreate() {
    GameUIBase::OnCreate();
    ClearBoxes();
}

void TreasureBoxPopup::PurchaseTreaseure(int boxCount) {
    claimBoxCount = 0;
    totalBoxCount = boxCount;
    ShowButton("BoxBackSprite", true);
}

void TreasureBoxPopup::ClaimEnable() {
    // With three chests, the first two calls return here and the third shows the button.
    if (++claimBoxCount != totalBoxCount) return;
    const Ref<Object> button = GetPart("ClaimButton");
    button->SetActive(true);
    UIMotion::BounceIn(button);
}

void TreasureBoxPopup::OnClaimClick() {
    PlaySound("button");
    ClearBoxes();
    UIMainScene::Get()->UpdateGold();
    UIMainScene::Get()->UpdateCash();
}

void TreasureBoxPopup::ClearBoxes() {
    boxObject->DestroyChildren();
    ShowButton("BoxBackSprite", false);
    GetPart("ClaimButton")->SetActive(false);
}
