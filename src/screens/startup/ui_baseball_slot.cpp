/*
 * Paints one ball's button and passes its taps on. SetBaseballType comes first, as the other
 * methods use its row; `selected` and EquippedSlot must be up to date before SetBaseballState
 * paints from them. A tap changes no mark here: it goes to UISelectLevel, or for a ball not owned
 * to a question that leads to the shop.
 */
#include "screens/startup/ui_baseball_slot.h"

#include "data/tables/baseball_data_settings.h"
#include "engine/scene/schema.h"
#include "engine/ui/sprite.h"
#include "engine/ui/widget_tween.h"
#include "presentation/ui/gui_manager.h"
#include "screens/lobby/ui_main_shop.h"
#include "screens/startup/dungeon/dungeon.h"
#include "screens/startup/ui_select_level.h"
#include "stagerun/stage_manager.h"

REGISTER_COMPONENT(UIBaseballSlot);

namespace {

constexpr float kSelectedScale = 1.2f, kTweenSeconds = 0.15f;

}  // namespace

void UIBaseballSlot::Describe(Schema& schema) {
    DESCRIBE_METHOD(OnBaseballClick);
}

void UIBaseballSlot::SetBaseballType(BaseballData& baseballData) {
    slotBaseballData = &baseballData;
    GetSprite("BallSprite")->SetColor(Color());
}

void UIBaseballSlot::BaseballSelect(const std::string& typeName) {
    if (slotBaseballData->TypeName == typeName) selected = true;
}

void UIBaseballSlot::SetBaseballState() {
    const bool owned = slotBaseballData->Owned() == 1;
    const Ref<Sprite> ball = GetSprite("BallSprite");
    ball->SetSprite(slotBaseballData->SpriteName);
    for (const char* unused : {"BuySprite", "NewSprite"}) GetSprite(unused)->SetEnabled(false);
    for (const char* lock : {"LockSprite", "LockSprite2", "LockTextSprite"}) GetSprite(lock)->SetEnabled(!owned);
    GetSprite("CheckSprite")->SetEnabled(owned);
    // A ball not owned is a black shape under its locks. Returning here also leaves its "new" flag
    // and its size alone.
    if (!owned) return ball->SetColor(Color::Hex(0x000000));

    GetSprite("CheckSprite")->SetSprite(selected ? "choose01" : "choose02");
    slotBaseballData->SetNewball(false);
    TweenScale::Begin(ball, kTweenSeconds, Vec3(selected ? kSelectedScale : 1));
    // The ball being edited gets full colour, one in another slot is dimmed, and one in no slot is
    // not tinted at all. That last one keeps its present colour, so SetBaseballType has to run
    // again to lift an earlier dimming.
    if (selected || equipped()) TweenColor::Begin(ball, kTweenSeconds, selected ? Color() : kDimmed);
}

void UIBaseballSlot::OnBaseballClick() {
    const BaseballData& ball = *slotBaseballData;
    // The starting ball can't be taken out or put in by a tap.
    if (ball.TypeName == BaseballDataSettings::kStartingBall) return;
    GUIManager& gui = *GUIManager::instance;
    if (ball.Owned() != 1) {
        if (ball.Locked) return;
        gui.AddMessagePopup(PopupType::DefaultPopup, PopupStyle::POPUP_YESNO, "do you want to go to shop?",
                            {this, &UIBaseballSlot::GoToShop});
    } else if (selected) {
        gui.GetGameUI<UISelectLevel>()->RemoveSlotBall(ball);
    } else {
        gui.GetGameUI<UISelectLevel>()->ChangeSlotBall(ball);
    }
}

void UIBaseballSlot::GoToShop() const {
    GUIManager& gui = *GUIManager::instance;
    gui.GetGameUI<UISelectLevel>()->CloseSelectLevel();
    gui.CloseGameUI(GUIPrefabName::UISelectStage);
    gui.CloseGameUI(GUIPrefabName::UIEmergencyPopup);
    if (StageID::IsDungeon(StageManager::instance->selectedStage)) Dungeon::LeaveAtOnce();
    const auto shop = gui.GetGameUI<UIMainShop>();
    if (!shop) return;
    shop->SetCurrentShopType(UIShopType::BaseballShop);
    // ShopIndex counts from 1 and the shop's position from 0, so 3 becomes 2.
    shop->SetCurrentBaseballPos(slotBaseballData->ShopIndex - 1);
    gui.OpenGameUI<UIMainShop>();
}
