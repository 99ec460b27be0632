/*
 * Shows one kind's poster and pays its reward once. Change copies the saved state into
 * enCollectionType and draws the portrait, stamp, button and badge from it. A claim saves the new
 * state, runs Change, replays the stamp, pays gold or cash, commits, and lets the board reveal the
 * zombie. Selection goes through the board, which clears the marks on all posters before this one
 * sets its own.
 */
#include "screens/lobby/ui_collection_slot.h"

#include "data/state/client_data_settings.h"
#include "engine/scene/schema.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "presentation/ui/gui_manager.h"
#include "presentation/ui/ui_motion.h"
#include "screens/lobby/ui_collection.h"
#include "screens/lobby/ui_main_lobby.h"
#include "screens/lobby/ui_main_scene.h"

REGISTER_COMPONENT(UICollectionSlot);

namespace {

constexpr float kStampSeconds = 0.3f;

// An undiscovered kind gets "01" whatever its helmet. Otherwise helmet 2 gives "03", 3 gives "04"
// and any other value "02".
const char* PortraitSuffix(CollectionType state, int helmet) {
    if (state == CollectionType::NONE) return "01";
    return helmet == 3 ? "04" : helmet == 2 ? "03" : "02";
}

}  // namespace

void UICollectionSlot::Describe(Schema& schema) {
    DESCRIBE_METHOD(OnCollectionSlotClick);
    DESCRIBE_METHOD(OnClaimClick);
}

void UICollectionSlot::Set(const MonsterData& monsterData) {
    // The poster must already hang under the board, as it does when SetCollectionList instantiates
    // it there.
    uiCollection = GetComponentInParent<UICollection>();
    currentMonsterData = monsterData;
    const bool gold = monsterData.RewardType == RewardType::GOLD;
    ShowSelected(false);
    GetSprite("WantedSprite")->SetSprite(monsterData.Type == MonsterType::BOSS ? "wanted_boss" : "wanted_normal");
    GetLabel("NameLabel")->SetText(monsterData.Name);
    GetSprite("RewardSprite")->SetSprite(gold ? "coin" : "jewel");
    GetLabel("RewardLabel")->SetText(fmt::format("[{}]{}[-]", gold ? "FEDD03" : "42EB55", monsterData.RewardValue));
    UICollection::FillBars(*this, {"HPSprite", "SpeedSprite", "AttackSprite", "ArmorSprite"}, monsterData);
    Change();
}

void UICollectionSlot::Change() {
    const MonsterData& row = currentMonsterData;
    enCollectionType = row.WantedType();
    const bool claimable = enCollectionType == CollectionType::CHECK;
    GetSprite("ZombieSprite")->SetSprite(row.SpriteName + PortraitSuffix(enCollectionType, row.Helmet));
    GetSprite("WantedCheckSprite")->SetActive(enCollectionType == CollectionType::CLAIM);
    // A claim empties the stamp to animate it, so a redraw puts it back to full.
    GetSprite("WantedCheckSprite")->SetFillAmount(1);
    GetSprite("ClaimSprite")->SetSprite(claimable ? "claim_on" : "claim_off");
    const Ref<Object> badge = GetPart("NewSprite");
    // Change runs many times on one poster; without this, each run would add another pulse to the
    // badge.
    Tween::KillOf(badge);
    badge->SetActive(claimable);
    if (claimable) UIMotion::Pulse(badge, tweenNew);
}

void UICollectionSlot::ShowSelected(bool selected) {
    GetSprite("ShadowSprite")->SetActive(!selected);
    GetSprite("SelectedSprite")->SetActive(selected);
}

void UICollectionSlot::OnCollectionSlotClick() {
    // The flag is true only for a claimed kind.
    uiCollection->SetZombiePreview(currentMonsterData.MonsterID, enCollectionType == CollectionType::CLAIM);
    ShowSelected(true);
}

void UICollectionSlot::OnClaimClick() {
    const MonsterData& row = currentMonsterData;
    // A backup may have been restored while the board was open.
    if (enCollectionType != row.WantedType()) return Change();
    // After a claim the state is CLAIM, so a second tap pays nothing.
    if (enCollectionType != CollectionType::CHECK) return;
    PlaySound("button");
    // Done while the state is still CHECK, so the preview comes up with its flag false and is
    // revealed at the end of the claim.
    OnCollectionSlotClick();
    // Must precede Change, which reads the state back.
    row.SetWantedType(CollectionType::CLAIM);
    Change();
    const Ref<Sprite> stamp = GetSprite("WantedCheckSprite");
    // Change has just drawn the stamp full; it is emptied to fill up over 0.3 seconds.
    stamp->SetFillAmount(0);
    Tween::Between(stamp, 0.0f, 1, kStampSeconds, [stamp](float amount) { stamp->SetFillAmount(amount); });
    GUIManager::instance->GetGameUI<UIMainLobby>()->WantedNew();

    if (row.RewardType == RewardType::GOLD) {
        ClientDataSettings::instance->AddGold(row.RewardValue);
        UIMainScene::Get()->UpdateGold();
    } else {
        ClientDataSettings::AddCash(row.RewardValue);
        UIMainScene::Get()->UpdateCash();
    }
    // Comes after both the state and the reward, so that one commit covers the two.
    ClientDataSettings::SerializeJsonDataCommit();
    uiCollection->ActiveZombiePreview(row.MonsterID);
}
