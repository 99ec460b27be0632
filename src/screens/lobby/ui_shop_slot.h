#pragma once

#include "engine/scene/template.h"
#include "presentation/ui/game_ui_base.h"

struct MonsterData;

/// One offer of the treasure popup: so many chests of a kind, for gold or for cash.
class UIShopSlot : public GameUIBase {
public:
    enum class BuyType { GOLD, CASH };

    void Describe(Schema& schema) override;
    void OnCreate() override;
    void Initialize() override {}
    void Dispose() override {}

    /// Shows the whole offer, its price and badges included, and sets it up afresh. The zombie is not read.
    void Set(const MonsterData& monsterData);
    void OnPurchaseButton();
    void OnPurchaseYes();

    BuyType buyType = BuyType::GOLD;
    /// Of the whole offer.
    int price = 0;
    int count = 1;
    /// The kind of chest: 0 silver, 1 golden.
    int reward = 0;
    /// The chests, silver then golden.
    std::vector<Template> TreasureBoxObject;
    Ref<Object> boxObject;

private:
    int Balance() const;
    /// Tells the player if he is short.
    bool CheckBalance() const;
};
