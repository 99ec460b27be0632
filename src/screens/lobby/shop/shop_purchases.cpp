/*
 * Handles what the player equips, buys and upgrades in the shop. OnSelectButton either equips the
 * selected item or starts a purchase, which PurchaseItemSuccess completes; both ways meet in
 * SelectItem, which equips and saves. OnLevelUpButton sends batters and pets, paid for with cash,
 * to LevelUpMember, and bats and balls, paid for with gold, to LevelUpEquipment. Both store and
 * save the new level before the animation starts, so the animation shows a result that already
 * stands.
 */
#include "data/persistence/cloud_manager.h"
#include "data/state/client_data_settings.h"
#include "data/state/service_achievements.h"
#include "data/tables/baseball_data_settings.h"
#include "data/tables/pet_data_settings.h"
#include "data/tables/player_data_settings.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite.h"
#include "presentation/ui/gui_manager.h"
#include "screens/lobby/shop/shop_object_data.h"
#include "screens/lobby/ui_main_scene.h"
#include "screens/lobby/ui_main_shop.h"
#include "screens/lobby/web_connect_manager.h"
#include "stagerun/pet_manager.h"
#include "stagerun/player_manager.h"
#include "stagerun/skill_manager.h"

namespace {

constexpr float kLevelUpSeconds = 1;
constexpr const char* kNotEnoughGold = "not enough coin !";

constexpr std::pair<std::string_view, ServiceAchievement> kPurchaseAchievements[] = {
    {"CHA_2_1", ServiceAchievement::JJ},
    {"CHA_3_1", ServiceAchievement::ROOK},
    {"PET_2_1", ServiceAchievement::JACK},
    {"PET_3_1", ServiceAchievement::YANGYANG},
};

void Tell(std::string message) {
    GUIManager::instance->AddMessagePopup(PopupType::DefaultPopup, PopupStyle::POPUP_OK, std::move(message));
}

void PayGold(int price) {
    // Callers test the balance beforehand and commit afterwards; this neither refuses an amount
    // nor saves.
    ClientDataSettings::SetTotalGold(ClientDataSettings::TotalGold() - price);
    GUIManager::instance->GetGameUI<UIMainScene>()->UpdateGold();
}

}  // namespace

void UIMainShop::OnSelectButton() {
    PlaySound("button");
    const ShopObjectData& item = Selected();
    if (currentShopType == UIShopType::BatShop) {
        // A bat is equipped here but not sold: without ownership the click has no effect beyond
        // its sound.
        if (item.IsOwned() && !PlayerDataSettings::instance->DicBatData[item.ItemID].Locked)
            SelectItem(item.ItemID, false);
        return;
    }
    TeamMemberData* row = item.Member();
    if (!row || item.IsEquipped()) return;
    // A costume needs its base look owned first, so this comes ahead of the ownership and price
    // tests.
    if (item.SelectedCostumeID != 0 && row->Owned() != 1) {
        Tell(currentShopType == UIShopType::PetShop ? "need base pitcher" : "need base hitter");
    } else if (item.IsOwned()) {
        // Set ahead of SelectItem, whose commit at the end then includes the costume.
        row->SetCurrentCostumeID(item.SelectedCostumeID);
        SelectItem(item.ItemID, false);
    } else if (ClientDataSettings::TotalGold() < item.ShownLook().data->Price) {
        Tell(kNotEnoughGold);
    } else {
        OnPurchaseItem();
    }
}

void UIMainShop::SelectItem(const std::string& selectedID, bool purchase) {
    switch (currentShopType) {
        case UIShopType::BatShop: PlayerManager::instance->EquipBat(selectedID); break;
        case UIShopType::PetShop: PetManager::instance->EquipPet(selectedID); break;
        case UIShopType::CharacterShop: PlayerManager::instance->EquipPlayer(selectedID); break;
        default: return;
    }
    ShowSelectButton(true, true);
    GetPart("BatPowerDiffLabel")->SetActive(false);
    Selected().SelectedItem(purchase);
    ClientDataSettings::SerializeJsonDataCommit();
}

void UIMainShop::OnPurchaseItem() {
    if (Selected().ItemID.empty()) return Log::Warning("아이템 이름 없음");
    GUIManager::instance->OpenGameUI(GUIPrefabName::UIConnect);
    // The connection's own object carries the routine: were the shop closed meanwhile, the cover would never lift.
    WebConnectManager::instance->StartRoutine(WebConnectManager::instance->BuyShopItem(Selected().ItemID));
}

void UIMainShop::PurchaseItemSuccess(const std::string& itemType) {
    ShopObjectData& item = Selected();
    TeamMemberData* row = item.Member();
    // The selection or the balance may have changed since the request, so both are tested again.
    // An item that is owned by now is refused, which keeps a repeated answer from charging twice.
    if (!row || item.ItemID != itemType || item.IsOwned()) return Log::Warning("구매 예외 들어옴");
    const int price = item.ShownLook().data->Price;
    if (ClientDataSettings::TotalGold() < price) return Log::Warning("돈없는데 구매됨");

    if (item.SelectedCostumeID != 0) {
        row->GetCostumeProgress(item.SelectedCostumeID).Owned = 1;
        row->SetCurrentCostumeID(item.SelectedCostumeID);
    } else {
        row->SetOwned(1);
        // These go with the base look; buying a costume of the same member unlocks none.
        for (const auto& [id, achievement] : kPurchaseAchievements) {
            if (id == itemType) UnlockAchievement(achievement);
        }
    }
    PayGold(price);
    SetInfo();
    SelectItem(itemType, true);
}

void UIMainShop::OnLevelUpButton() {
    const ShopObjectData& item = Selected();
    if (TeamMemberData* row = item.Member()) {
        LevelUpMember(*row);
    } else if (currentShopType == UIShopType::BatShop) {
        LevelUpEquipment(PlayerDataSettings::instance->DicBatData[item.ItemID],
                         {"BatLevelUpButton", batExpSlider, batLevelGlowParticle, batLevelUpParticle});
    } else {
        LevelUpEquipment(BaseballDataSettings::instance->DicBaseballData[item.ItemID],
                         {"BallLevelUpButton", ballExpSlider, ballLevelGlowParticle, ballLevelUpParticle});
    }
}

template <class Row>
void UIMainShop::LevelUpEquipment(Row& row, const Upgrade& upgrade) {
    const int level = row.CurrentSkillLevel();
    // The last level equals the number of parameter rows: with 10 rows, level 9 can still rise and
    // level 10 cannot.
    if (row.Owned() != 1 || level >= static_cast<int>(row.DicSkillParameters.size())) return;
    const int price = row.CurrentParameters().UpgradeGold;
    if (ClientDataSettings::TotalGold() < price) return Tell(kNotEnoughGold);

    PayGold(price);
    row.SetCurrentSkillLevel(level + 1);
    ClientDataSettings::SerializeJsonDataCommit();
    if constexpr (std::is_same_v<Row, BaseballData>) SkillManager::instance->RefreshEquipBaseballSkill();

    PlaySound("button");
    PlaySound("upgrade_bar");
    // Stays off until the animation completes, so a second click cannot buy another level
    // meanwhile.
    SetTouchable(upgrade.button, false);
    upgrade.glow->SetActive(true);
    // A change of selection completes this first, so it never writes over another item's view.
    levelUpTween_ = Tween::Between(this, 0.0f, 1, kLevelUpSeconds, [upgrade](float share) {
                        // The upgrade is captured by value because the caller's temporary is gone
                        // by the time the tween runs; row is a reference into a table and has to
                        // outlive the tween.
                        upgrade.slider->SetValue(share);
                    }).OnComplete([this, upgrade, &row] {
        PlaySound("upgrade_sound");
        upgrade.glow->SetActive(false);
        upgrade.slider->SetValue(0);
        ParticleSystem::PlayIn(upgrade.burst);
        SetTouchable(upgrade.button, true);
        if constexpr (std::is_same_v<Row, BatData>) {
            ShowBatStats(row);
        } else {
            ShowBallStats(row);
        }
    });
}

void UIMainShop::LevelUpMember(TeamMemberData& row) {
    const int level = row.CurrentLevel(), exp = row.CurrentExp();
    if (row.Owned() != 1 || row.IsLevelMax(level)) return;
    const int price = row.CurrentParameters().UpgradeGold;
    if (ClientDataSettings::TotalCash() < price) return Tell("돈 없음");

    // NeedExp(level) is the total at which that level ends, so this adds one whole level and keeps
    // the progress within it. With NeedExp(2) = 100 and NeedExp(3) = 250, a level 3 member with
    // 160 goes to 160 + 150 = 310.
    int target = exp + row.NeedExp(level) - row.NeedExp(level - 1);
    // The last level has nothing further to fill, so the carried progress is dropped: in the same
    // example 310 becomes 250 if level 4 is the last.
    if (row.IsLevelMax(row.LevelAt(target))) target = row.NeedExp(level);
    row.SetCurrentExp(target);
    row.SetCurrentLevel(row.LevelAt(target));
    ClientDataSettings::SetTotalCash(ClientDataSettings::TotalCash() - price);
    // Read after the level was stored, so the slots are those of the new level; an AddSlot of 2
    // gives 3.
    if (&row == &PetDataSettings::CurrentPet())
        ClientDataSettings::instance->PlayerSlotCount = row.CurrentParameters().AddSlot + 1;
    CloudManager::SaveCloudSync_NoPopup();
    GUIManager::instance->GetGameUI<UIMainScene>()->UpdateCash();
    ClientDataSettings::SerializeJsonDataCommit();

    PlaySound("button");
    PlaySound("upgrade_bar");
    SetTouchable("LevelUpButton", false);
    // The tween calls this with a rising exp. The level last drawn sits behind a shared pointer
    // because the lambda's call operator is const and copies of it must agree on the value.
    const auto show = [this, &row, shownLevel = std::make_shared<int>(level)](int shownExp) {
        const int reached = row.LevelAt(shownExp);
        ShowAbilityLevel(row, reached, shownExp);
        // What follows runs once for each change of level, not on each step of the tween.
        if (std::exchange(*shownLevel, reached) == reached) return;
        PlaySound("upgrade_sound");
        ParticleSystem::PlayIn(levelupParticle);
        for (size_t i = 0; i < row.skillTooltipList.size(); ++i) {
            if (row.skillTooltipList[i].UnlockLevel == reached) SetAbilityTooltip(static_cast<int>(i));
        }
    };
    levelUpTween_ = Tween::Between(this, exp, target, kLevelUpSeconds, show).OnComplete([this] {
        SetTouchable("LevelUpButton", true);
    });
}
