/*
 * Runs the shop's four carousels and keeps one selected position for each. The items are built
 * from the data tables at the first opening and reused afterwards. Arrow buttons and the
 * carousels' centring reports both lead to SetShopObjectData, which stores the position, refreshes
 * the details and centres the item, while a change of page goes through RefreashShopList. OnCreate
 * must find the scroll views before Initialize runs, because the items are instantiated under
 * them.
 */
#include "screens/lobby/ui_main_shop.h"

#include "data/tables/baseball_data_settings.h"
#include "data/tables/pet_data_settings.h"
#include "data/tables/player_data_settings.h"
#include "engine/input/input.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/schema.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite.h"
#include "presentation/ui/gui_manager.h"
#include "presentation/ui/ui_main_bg.h"
#include "screens/lobby/shop/shop_object_data.h"
#include "screens/lobby/shop/status_panel.h"

REGISTER_COMPONENT(UIMainShop);

namespace {

constexpr float kItemSpacing = 300, kItemY = -25;
/// How much smaller an item is once it stands a place or more from the middle.
constexpr float kSideShrink = 0.2f;
constexpr float kBadgeScale = 1.3f, kBadgeGrowSeconds = 1, kBadgeShrinkSeconds = 0.5f;

}  // namespace

void UIMainShop::Describe(Schema& schema) {
    DESCRIBE_FIELDS(ShopObjectPrefab, charExpSlider, batExpSlider, ballExpSlider, levelupParticle, levelGlowParticle,
                    batLevelUpParticle, batLevelGlowParticle, ballLevelUpParticle, ballLevelGlowParticle, tweenCurve);
    DESCRIBE_METHOD(OnHitterClick);
    DESCRIBE_METHOD(OnPitcherClick);
    DESCRIBE_METHOD(OnBatClick);
    DESCRIBE_METHOD(OnBallClick);
    DESCRIBE_METHOD(OnSelectPrev);
    DESCRIBE_METHOD(OnSelectNext);
    DESCRIBE_METHOD(OnPlayClick);
    DESCRIBE_METHOD(OnBackClick);
    DESCRIBE_METHOD(OnSelectButton);
    DESCRIBE_METHOD(OnLevelUpButton);
    DESCRIBE_METHOD(OnChangeExp);
    DESCRIBE_METHOD(OnAbilityClick);
    DESCRIBE_METHOD(OnAbilityCloseClick);
    DESCRIBE_METHOD(SetAbilityTooltip);
    DESCRIBE_METHOD(OnSkillClick1);
    DESCRIBE_METHOD(OnSkillClick2);
    DESCRIBE_METHOD(OnSkillClick3);
    DESCRIBE_METHOD(OnSkillClick4);
    DESCRIBE_METHOD(OnSkillClick5);
}

void UIMainShop::OnCreate() {
    GameUIBase::OnCreate();
    // Page::view is a reference, so the assignment also fills the matching member, such as
    // batScrollView.
    for (Page& page : pages_) {
        page.view = GetScrollView(page.panelName);
        page.view->Centered.Add({this, page.centred});
    }
}

void UIMainShop::OnItemCentred(Ref<Object> centred) {
    // A report without an object, or for one that is no shop item, is ignored. The page is read
    // from the item, so a late report from a hidden page is stored under that page.
    const auto item = centred ? centred->GetComponent<ShopObjectData>() : nullptr;
    if (item) SetShopObjectData(item->CurrentShopType(), item->ShopObjectPos);
}

void UIMainShop::Initialize() {
    if (!std::exchange(initializeShopData, true)) BuildCatalogue();
    GUIManager::instance->OpenGameUI<UIMainBG>()->ChangeSprite("bgbg", false);

    GetPart("BatNew")->SetActive(batNew);
    // Clearing the flag here limits the badge to this opening. Scale and direction start afresh
    // because Dispose may have cut the last pulse off halfway.
    if (std::exchange(batNew, false)) {
        GetPart("BatNew")->SetLocalScale(1);
        batNewTween = false;
        TweenShopNew();
    }

    // The shop may have been left with the ability window open or a bar running.
    GetPart("StatusBack")->SetActive(false);
    GetPart("CharacterAbilityWidget")->SetActive(false);
    const Ref<Sprite> status = GetSprite("Status");
    // Resized about its left edge, then pivoted on the right again. The x below is read after
    // that, so it belongs to the right pivot and only y changes.
    status->SetPivotInPlace(Pivot::Left);
    status->SetSize(kStatusSize);
    status->SetPivotInPlace(Pivot::Right);
    status->GetObject()->SetLocalXY({status->GetObject()->LocalPosition().x, kStatusY});
    RefreashShopList();
}

void UIMainShop::Dispose() {
    // KillAll cuts tweens off without completing them, so these two are brought to their end
    // first. It also ends the badge's pulse, which would otherwise keep restarting itself.
    levelUpTween_.Complete();
    statusTween_.Complete();
    Tween::KillAll();
}

UIMainShop::Page& UIMainShop::PageOf(UIShopType type) {
    // GoldShop has no page: the search then yields index 4, and at() throws std::out_of_range.
    const auto page = std::ranges::find(pages_, type, &Page::type);
    return pages_.at(page - pages_.begin());
}

ShopObjectData& UIMainShop::Selected() {
    return *CurrentPage().items.at(CurrentPage().position);
}

void UIMainShop::BuildCatalogue() {
    const auto add = [&](UIShopType type) {
        Page& page = PageOf(type);
        const auto item = ShopObjectPrefab.Instantiate(page.view->GetObject())->GetComponent<ShopObjectData>();
        // Read before the append, so it equals the item's index in the list: the third item gets 2
        // and stands at x 600. Balls left out below therefore leave no gap.
        item->ShopObjectPos = static_cast<int>(page.items.size());
        item->GetObject()->SetLocalPosition({kItemSpacing * item->ShopObjectPos, kItemY, 0});
        return page.items.emplace_back(item);
    };
    for (const auto& [id, row] : PlayerDataSettings::instance->DicPlayerData)
        add(UIShopType::CharacterShop)->SetShopCharacterData(id);
    for (const auto& [id, row] : PlayerDataSettings::instance->DicBatData) add(UIShopType::BatShop)->SetShopBatData(id);
    for (const auto& [id, row] : PetDataSettings::instance->DicPetData) add(UIShopType::PetShop)->SetShopPetData(id);
    for (const auto& [type, row] : BaseballDataSettings::instance->DicBaseballData) {
        if (row.ShopIndex > 0) add(UIShopType::BaseballShop)->SetShopBaseballData(type);
    }
}

void UIMainShop::RefreashShopList() {
    if (currentShopType == UIShopType::GoldShop) return;
    for (const Page& page : pages_) {
        const bool current = page.type == currentShopType;
        GetSprite(page.tabName)->SetSprite(fmt::format("{}{}", page.tabPicture, current ? "on" : "off"));
        page.view->SetActive(current);
    }
    Page& page = CurrentPage();
    // Other screens can set the ball's position freely: with five items, 7 becomes 4 and -1
    // becomes 0. The page must hold at least one item.
    page.position = std::clamp(page.position, 0, static_cast<int>(page.items.size()) - 1);
    page.view->CenterOn(Selected().GetObject(), true);
    SetInfo();
}

void UIMainShop::ShowPage(UIShopType type) {
    if (type == currentShopType) return;
    PlaySound("button");
    currentShopType = type;
    RefreashShopList();
}

void UIMainShop::OnFrame() {
    // For looking at the glow of the level bar while tuning it.
    if (Input::KeyDown(Key::H)) ParticleSystem::StopIn(levelGlowParticle);
    if (Input::KeyDown(Key::G)) ParticleSystem::PlayIn(levelGlowParticle);
    for (const Page& page : pages_) {
        for (const auto& item : page.items) {
            // At 150 units from the middle an item has scale 0.9, and from 300 on it stays at 0.8.
            const float away = std::abs(page.view->ClipOffset().x - item->GetObject()->LocalPosition().x);
            item->GetObject()->SetLocalScale(1 - kSideShrink * Clamp01(away / kItemSpacing));
        }
    }
}

void UIMainShop::SetShopObjectData(UIShopType type, int currentPos) {
    Page& page = PageOf(type);
    // Stops the loop between selecting and centring. Going from 2 to 3 stores 3 and centres that
    // item; a centring report for 3 then finds 3 stored and returns.
    if (std::exchange(page.position, currentPos) == currentPos) return;
    SetInfo();
    page.view->CenterOn(page.items.at(currentPos)->GetObject());
}

void UIMainShop::Step(int direction) {
    // The carousel does not wrap round: at either end the press does nothing, without a sound. The
    // new position is only passed on, since storing it here would make SetShopObjectData return
    // early.
    const int position = CurrentPage().position + direction;
    if (position < 0 || position >= static_cast<int>(CurrentPage().items.size())) return;
    PlaySound("button");
    SetShopObjectData(currentShopType, position);
}

void UIMainShop::TweenShopNew() {
    const Ref<Object> badge = GetPart("BatNew");
    // The flag flips at each call: false grows the badge to 1.3, true shrinks it back to 1, and
    // each completion starts the other half.
    const bool grow = !std::exchange(batNewTween, !batNewTween);
    (grow ? Tween::Scale(badge, kBadgeScale, kBadgeGrowSeconds).Easing(tweenCurve)
          : Tween::Scale(badge, 1, kBadgeShrinkSeconds).Easing(Ease::OutQuad))
        .OnComplete([this] { TweenShopNew(); });
}

void UIMainShop::OnPlayClick() {
    PlaySound("menu_next");
    CloseSelf();
    GUIManager::instance->OpenGameUI(GUIPrefabName::UISelectStage);
}

void UIMainShop::OnBackClick() {
    PlaySound("menu_back");
    CloseSelf();
    GUIManager::instance->PrevOpenGameUI();
}
