/*
 * Turns the status panel of the selected batter or pet into a window of abilities and back again.
 * Opening runs OnAbilityClick, a resize of the panel, then OpenAbility, which fills the window
 * once it has its full size; closing runs OnAbilityCloseClick, the reverse resize, then
 * CloseAbility. Both directions share statusTween_, and a click to open or close is ignored while
 * it is alive. The level-up animation in shop_purchases.cpp draws through ShowAbilityLevel and
 * SetAbilityTooltip too.
 */
#include "data/tables/player_data_settings.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite.h"
#include "screens/lobby/shop/shop_object_data.h"
#include "screens/lobby/shop/status_panel.h"
#include "screens/lobby/ui_main_shop.h"

namespace {

constexpr int kAbilityIcons = 5;
constexpr float kWindowHeight = 348, kWindowY = -13;

/// In UI units. A pet has fewer abilities than a batter, and so a narrower window.
struct WindowLayout {
    float width;
    float firstIconX, iconSpacing;
    float plateX, plateWidth;
};
constexpr WindowLayout kPetWindow{908, -80, 150, 70, 542}, kCharacterWindow{1042, -150, 130, 123, 648};

const WindowLayout& LayoutOf(UIShopType page) {
    return page == UIShopType::PetShop ? kPetWindow : kCharacterWindow;
}

void SetLocalX(Object& object, float x) {
    object.SetLocalXY({x, object.LocalPosition().y});
}

}  // namespace

void UIMainShop::OnAbilityClick() {
    // A bat or ball has no member row and so no window; OpenAbility dereferences that row without
    // a test of its own.
    if (!Selected().Member() || statusTween_.IsAlive()) return;
    for (const char* name : {"StatusArrow", "HitterObject", "PitcherObject"}) GetPart(name)->SetActive(false);
    GetPart("StatusBack")->SetActive(true);
    // A carousel that is still gliding would change the selection under the window.
    CurrentPage().view->CenterOn(Selected().GetObject(), true);
    // The pivot is the edge that stays put while the width changes. It remains Left through the
    // closing resize as well, and CloseAbility sets it back to Right afterwards.
    GetSprite("Status")->SetPivotInPlace(Pivot::Left);
    ResizeStatus({LayoutOf(currentShopType).width, kWindowHeight}, kWindowY, {this, &UIMainShop::OpenAbility});
}

void UIMainShop::OnAbilityCloseClick() {
    if (statusTween_.IsAlive()) return;
    // A level-up may still be filling the bar; it is brought to its end before the widget it draws
    // on is hidden.
    Tween::CompleteAll();
    GetPart("CharacterAbilityWidget")->SetActive(false);
    ResizeStatus(kStatusSize, kStatusY, {this, &UIMainShop::CloseAbility});
}

void UIMainShop::ResizeStatus(Vec2 size, float y, Callback done) {
    const Ref<Sprite> status = GetSprite("Status");
    const Tween resize =
        Tween::Between(this, status->Size(), size, kStatusSeconds, [status](Vec2 now) { status->SetSize(now); });
    statusTween_ = Tween::Sequence(this)
                       .Then(resize.Easing(Ease::OutSine))
                       .With(Tween::LocalMoveY(status, y, kStatusSeconds))
                       .OnComplete(done);
}

void UIMainShop::CloseAbility() {
    GetPart("StatusBack")->SetActive(false);
    GetSprite("Status")->SetPivotInPlace(Pivot::Right);
    // Levels may have been gained in the window, so the panel's figures are written anew.
    OpenStatus();
}

void UIMainShop::OpenAbility() {
    const ShopObjectData& item = Selected();
    const TeamMemberData& row = *item.Member();
    const WindowLayout& layout = LayoutOf(currentShopType);
    GetPart("CharacterAbilityWidget")->SetActive(true);

    // The front look is the base one, so the name here stays the same whichever costume is shown.
    ShowText("CharNameLabel", item.Looks().front().name);
    GetSprite("CharSprite")->SetSprite(row.SpriteName);
    GetSprite("CharNationSprite")->SetSprite(row.Nation + "flag");
    const auto* batter = dynamic_cast<const PlayerData*>(&row);
    GetPart("SpecialSkill")->SetActive(batter != nullptr);
    if (batter) GetSprite("SpecialSkill")->SetSprite(batter->SkillSpriteName);
    GetSprite("LevelUpButton")->SetSprite(row.Owned() == 1 ? "button03" : "button03_off");
    SetTouchable("LevelUpButton", row.Owned() == 1);

    for (int i = 0; i < kAbilityIcons; ++i) {
        const bool listed = i < static_cast<int>(row.skillTooltipList.size());
        const Ref<Object> icon = GetPart("CharAbilitySprite", i + 1);
        icon->SetActive(listed);
        // For a pet the icons stand at -80, 70, 220, 370 and 520, for a batter at -150, -20, 110,
        // 240 and 370.
        SetLocalX(*icon, layout.firstIconX + layout.iconSpacing * static_cast<float>(i));
        if (listed) GetLabel("CharAbilityLabel", i + 1)->SetText(row.skillTooltipList[i].text);
    }
    SetLocalX(*GetPart("AbilityBackSprite"), layout.plateX);
    GetSprite("AbilityBackSprite")->SetWidth(layout.plateWidth);
    ShowAbilityLevel(row, row.CurrentLevel(), row.CurrentExp());
    // Comes last because the arrow copies the position that the loop gave the first icon.
    OnSkillClick1();
}

// Takes level and exp as arguments because LevelUpMember stores the final values first and then
// plays the way up to them; reading the row here would show the end at once.
void UIMainShop::ShowAbilityLevel(const TeamMemberData& row, int level, int exp) {
    const LevelProgress progress(row, level, exp);
    charExpSlider->SetValue(progress.Share());
    levelGlowParticle->SetActive(!row.IsLevelMax(level));
    ShowText("CharExpLabel", fmt::format("({}/{})", progress.gained, progress.total));
    ShowText("CharLevelLabel", std::to_string(level));
    ShowText("LevelupPriceLabel", std::to_string(row.DicSkillParameters[level].UpgradeGold));
    for (int i = 0; i < std::min(kAbilityIcons, static_cast<int>(row.skillTooltipList.size())); ++i) {
        const SkillTooltipData& ability = row.skillTooltipList[i];
        // An ability with UnlockLevel 5 has the lock image at level 4 and the plain one from level
        // 5 on.
        GetSprite("CharAbilitySprite", i + 1)
            ->SetSprite(level < ability.UnlockLevel ? ability.image + "_lock" : ability.image);
    }
}

void UIMainShop::OnSkillClick(int number) {
    // Where the arrow stands for each icon on a batter's window; the choice then moves it onto the icon itself.
    constexpr float kArrowX[kAbilityIcons] = {-156, -18, 115, 256, 393};
    SetLocalX(*GetPart("AbilityArrowSprite"), kArrowX[number - 1]);
    SetAbilityTooltip(number - 1);
}

void UIMainShop::SetAbilityTooltip(int index) {
    const TeamMemberData* row = Selected().Member();
    // LevelUpMember passes indices from the whole list, so one beyond the five icons has to be
    // turned away here, as does a number with no ability behind it.
    if (!row || index < 0 || index >= std::min(kAbilityIcons, static_cast<int>(row->skillTooltipList.size()))) return;
    const SkillTooltipData& ability = row->skillTooltipList[index];
    SetLocalX(*GetPart("AbilityArrowSprite"), GetPart("CharAbilitySprite", index + 1)->LocalPosition().x);
    GetPart("AbilityLockSprite")->SetActive(row->CurrentLevel() < ability.UnlockLevel);
    ShowText("AbilityLockLabel", fmt::format("unlock - lv.{}", ability.UnlockLevel));
    ShowText("AbilityDescLabel", ability.desc);
}
