/*
 * Sells one offer of treasure chests. A press checks the balance and asks for confirmation; a yes
 * checks again, takes the price, tells the top bar, and fills the treasure popup with chests that
 * report back to it when revealed. The slot starts as a plain offer with its price and badges
 * hidden, until Set shows them.
 */
#include "screens/lobby/ui_shop_slot.h"

#include "data/persistence/cloud_manager.h"
#include "data/state/client_data_settings.h"
#include "engine/scene/schema.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "presentation/ui/gui_manager.h"
#include "screens/ingame/treasure_box.h"
#include "screens/lobby/ui_main_scene.h"
#include "screens/lobby/ui_treasure_popup.h"

REGISTER_COMPONENT(UIShopSlot);

void UIShopSlot::Describe(Schema& schema) {
    schema.Field("buyType", buyType, {"GOLD", "CASH"});
    DESCRIBE_FIELDS(price, count, reward, TreasureBoxObject, boxObject);
    DESCRIBE_METHOD(OnPurchaseButton);
}

namespace {

/// Marks that the plain offer leaves out.
constexpr std::array kWholeOfferSprites{"FreeSprite", "WatchSprite", "PriceSprite"};

}  // namespace

void UIShopSlot::OnCreate() {
    GameUIBase::OnCreate();
    for (const char* name : kWholeOfferSprites) GetSprite(name)->SetActive(false);
    GetLabel("PriceLabel")->SetActive(false);
}

void UIShopSlot::Set(const MonsterData& /*monsterData*/) {
    // Covers what OnCreate hid and the remaining sprites too, so a slot comes out whole whatever
    // state it was in.
    for (const char* name : {"FreeSprite", "ItemSprite", "ButtonSprite", "WatchSprite", "PriceSprite"}) {
        GetSprite(name)->SetActive(true);
    }
    for (const char* name : {"PriceLabel", "NameLabel", "DescLabel"}) GetLabel(name)->SetActive(true);
    Initialize();
}

void UIShopSlot::OnPurchaseButton() {
    // Checked before the question, so a player who is short gets that message instead of being
    // asked to confirm.
    if (!CheckBalance()) return;
    GUIManager::instance->AddMessagePopup(PopupType::DefaultPopup, PopupStyle::POPUP_YESNO,
                                          "Are you sure you want to buy this?", {this, &UIShopSlot::OnPurchaseYes});
}

void UIShopSlot::OnPurchaseYes() {
    // The question may have outlasted the popup, or the money.
    if (!IsActive() || !CheckBalance()) return;
    (buyType == BuyType::CASH ? ClientDataSettings::SetTotalCash : ClientDataSettings::SetTotalGold)(Balance() - price);
    // The purse shows the price gone at once; what the chests hold is counted in at the claim, once they are open.
    buyType == BuyType::CASH ? UIMainScene::Get()->UpdateCash() : UIMainScene::Get()->UpdateGold();
    const auto popup = GUIManager::instance->GetGameUI<UITreasurePopup>();
    // The popup is told the number of chests before any exists. The price is for the whole offer
    // and is taken once: with 1200 gold, three chests at a price of 500 leave 700.
    popup->PurchaseTreaseure(count);
    for (int num = 0; num < count; ++num) {
        const auto box = TreasureBox::Create(TreasureBoxObject, boxObject, reward, false);
        // Connected before Appear, so that no reveal can come before the popup listens.
        box->Revealed.Add({popup, &UITreasurePopup::ClaimEnable});
        box->Appear(num, count);
    }
    CloudManager::SaveCloudSync_NoPopup();
}

int UIShopSlot::Balance() const {
    return buyType == BuyType::CASH ? ClientDataSettings::TotalCash() : ClientDataSettings::TotalGold();
}

bool UIShopSlot::CheckBalance() const {
    // Having exactly the price is enough. On false the message has already been raised, so callers
    // just return.
    if (Balance() >= price) return true;
    GUIManager::instance->AddMessagePopup(PopupType::DefaultPopup, PopupStyle::POPUP_OK,
                                          buyType == BuyType::CASH ? "Not enough gems !" : "Not enough coins !");
    return false;
}
