/*
 * Fills the shop's status panel and its buttons from the selected item. SetInfo is the redraw
 * after a costume is tried on or an item is bought: it finishes a running level-up, folds the
 * panel and unfolds it again, redraws the carousel items and leaves the buttons to
 * SetSelectedItemStatus. Once the panel is open, OpenStatus shows the part that belongs to the
 * item, and for a batter or pet writes its figures at that point. ShowBatStats and ShowBallStats
 * also serve the end of an equipment upgrade.
 */
#include "data/tables/ball_kind.h"
#include "data/tables/baseball_data_settings.h"
#include "data/tables/pet_data_settings.h"
#include "data/tables/player_data_settings.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite.h"
#include "screens/lobby/shop/shop_object_data.h"
#include "screens/lobby/shop/status_panel.h"
#include "screens/lobby/shop/ui_costume_slot.h"
#include "screens/lobby/ui_main_shop.h"

namespace {

constexpr float kFoldedStatusWidth = 130;
constexpr int kCostumeButtons = 3, kBallSlots = 4;
constexpr std::string_view kUnknown = "???";

/// Without the noise that a float gathers from being a percentage.
std::string Plain(float number) {
    // Gives six significant digits and drops trailing zeros: 7.0000005 becomes 7 and 12.50 becomes
    // 12.5. From a million upward the result turns into an exponent such as 1e+06.
    return fmt::format("{:g}", number);
}
std::string White(std::string_view text) {
    return fmt::format("[FFFFFF]{}[-]", text);
}
int PowerOf(const BatData& bat) {
    // Rounded down before any comparison, so the difference shown agrees with the two powers: 12.9
    // against 12.1 counts as equal.
    return static_cast<int>(std::floor(bat.CurrentParameters().BatDamage));
}

template <class Row>
bool IsBelowLastLevel(const Row& row) {
    // Has to keep the same bound as LevelUpEquipment: with 10 rows, true at level 9 and false at
    // 10.
    return row.CurrentSkillLevel() < static_cast<int>(row.DicSkillParameters.size());
}

template <class Row>
std::string UpgradePrice(const Row& row) {
    return std::to_string(IsBelowLastLevel(row) ? row.CurrentParameters().UpgradeGold : 0);
}

std::string GetBaseballTooltip(const BaseballData& ball) {
    const SKillParameters& level = ball.CurrentParameters();
    const auto fill = [&](float first, float second) {
        // The tooltip is a format string from the table, known at run time, so fmt parses it here
        // and throws if it does not fit these two arguments.
        return fmt::format(fmt::runtime(ball.Tooltip), Plain(first), Plain(second));
    };
    if (ball.TypeName == BallKind::kIce) return fill(level.SpeedReductionRatio * 100, level.SlowDelaySec);
    if (ball.TypeName == BallKind::kFire) return fill(level.FireDeal, level.FireDelaySec);
    return "";
}

}  // namespace

void UIMainShop::ShowText(std::string_view labelName, std::string_view text) {
    GetLabel(labelName)->SetText(text);
}

void UIMainShop::OnChangeExp() {
    switch (currentShopType) {
        case UIShopType::BaseballShop: GetSprite("BallStatusBar")->SetFillAmount(ballExpSlider->Value()); break;
        case UIShopType::BatShop: GetSprite("BatStatusBar")->SetFillAmount(batExpSlider->Value()); break;
        default: GetSprite("CharExpSprite")->SetFillAmount(charExpSlider->Value()); break;
    }
}

void UIMainShop::SetInfo() {
    // Comes first because completing the tween may write the upgraded item's figures; the rest of
    // the redraw then puts those of the current selection over them.
    levelUpTween_.Complete();
    for (const char* name : {"HitterObject", "PitcherObject", "BatObject", "BallObject", "StatusArrow"}) {
        GetPart(name)->SetActive(false);
    }
    const Ref<Sprite> status = GetSprite("Status");
    // A resize still under way is dropped, not completed, as a new one starts from the folded
    // width.
    statusTween_.Kill();
    statusTween_ = Tween::Between(this, kFoldedStatusWidth, kStatusSize.x, kStatusSeconds,
                                  [status](float width) { status->SetWidth(width); })
                       .Easing(Ease::OutSine)
                       .OnComplete({this, &UIMainShop::OpenStatus});

    const Page& page = CurrentPage();
    const int last = static_cast<int>(page.items.size()) - 1;
    // With five items, position 0 lights dot 1, positions 1 to 3 light dot 2 and position 4 lights
    // dot 3. An item that is alone lights dot 1, since the first test wins.
    const int litDot = page.position == 0 ? 1 : page.position == last ? 3 : 2;
    GetPart("Dots")->SetActive(currentShopType == UIShopType::BatShop);
    for (int dot = 1; dot <= 3; ++dot) GetSprite("CurrentPos0", dot)->SetSprite(dot == litDot ? "dot_02" : "dot_01");
    GetPart("SelectPrevButton")->SetActive(page.position > 0);
    GetPart("SelectNextButton")->SetActive(page.position < last);
    for (const auto& item : page.items) item->SetRenderer(item->IsOwned() ? 1 : 0, item->IsLocked(), page.position);
    SetSelectedItemStatus();
}

void UIMainShop::SetSelectedItemStatus() {
    const ShopObjectData& item = Selected();
    if (item.Member()) {
        // Batters and pets are the ones passed with a price; without it ShowSelectButton treats an
        // item that is not owned as locked.
        ShowSelectButton(item.IsOwned(), item.IsEquipped(), item.ShownLook().data->Price);
    } else if (currentShopType == UIShopType::BatShop) {
        const BatData& bat = PlayerDataSettings::instance->DicBatData[item.ItemID];
        ShowSelectButton(item.IsOwned() && !bat.Locked, item.IsEquipped());
        ShowUpgradeButton("BatLevelUpButton", item.IsOwned() && !bat.Locked, IsBelowLastLevel(bat));
        ShowBatStats(bat);
    } else {
        const BaseballData& ball = BaseballDataSettings::instance->DicBaseballData[item.ItemID];
        // An owned, unlocked ball appears as selected, because IsEquipped is true for any ball.
        ShowSelectButton(item.IsOwned() && !ball.Locked, item.IsEquipped());
        ShowUpgradeButton("BallLevelUpButton", item.IsOwned() && !ball.Locked, IsBelowLastLevel(ball));
        ShowBallStats(ball);
    }
}

void UIMainShop::ShowSelectButton(bool owned, bool equipped, std::optional<int> price) {
    // Tests whether a price was given, not its amount, so an item priced at 0 is still for sale.
    const bool forSale = !owned && price;
    GetSprite("SelectButton")
        ->SetSprite(owned && equipped  ? "button_selected"
                    : owned || forSale ? "button_green"
                                       : "button_locked");
    GetPart("SelectSprite")->SetActive(owned && !equipped);
    GetPart("PriceSprite")->SetActive(forSale);
    GetPart("PriceLabel")->SetActive(forSale);
    if (forSale) ShowText("PriceLabel", std::to_string(*price));
}

void UIMainShop::ShowUpgradeButton(std::string_view name, bool usable, bool belowLastLevel) {
    const Ref<Sprite> button = GetSprite(name);
    button->SetSprite(usable ? "button_purple" : "button_gray");
    button->SetTouchable(usable);
    // Hidden at the last level; below it the button stays visible, but grey when the item cannot
    // be upgraded.
    button->SetActive(belowLastLevel);
}

void UIMainShop::ShowBatStats(const BatData& bat) {
    const bool owned = bat.Owned() == 1;
    const int gain = PowerOf(bat) - PowerOf(PlayerDataSettings::CurrentBat());
    ShowText("BatNameLabel", InGradeColor(bat.Grade, owned ? bat.Name : kUnknown));
    ShowText("BatGradeLabel", InGradeColor(bat.Grade, ToString(bat.Grade)));
    ShowText("BatLevelLabel", std::to_string(owned ? bat.CurrentSkillLevel() : 1));
    ShowText("BatPowerLabel", owned ? White(std::to_string(PowerOf(bat))) : kUnknown);
    // A gain of 4 gives a green ▲4, a loss of 3 a red ▼3; the text for 0 is hidden below.
    ShowText("BatPowerDiffLabel", fmt::format("{}{}[-]", gain < 0 ? "[FF0000]▼" : "[00FF00]▲", std::abs(gain)));
    ShowText("BatTooltipLabel", InGradeColor(bat.Grade, owned ? bat.Tooltip : kUnknown));
    ShowText("BatPowerGoldLabel", UpgradePrice(bat));
    GetPart("BatPowerDiffLabel")->SetActive(owned && gain != 0);
    // Label and sprite are opposites: the sprite replaces the text just for an owned bat without a
    // tooltip.
    GetPart("BatTooltipLabel")->SetActive(!owned || !bat.Tooltip.empty());
    GetPart("BatTooltipSprite")->SetActive(owned && bat.Tooltip.empty());
}

void UIMainShop::ShowBallStats(const BaseballData& ball) {
    const bool owned = ball.Owned() == 1;
    const SKillParameters& level = ball.CurrentParameters();
    const auto known = [&](const std::string& text) { return owned ? text : std::string(kUnknown); };
    ShowText("BallNameLabel", known(ball.BallName));
    ShowText("BallLevelLabel", std::to_string(ball.CurrentSkillLevel()));
    ShowText("BallCooldownLabel", known(White(Plain(level.CooldownSec))));
    ShowText("BallCarryLabel", known(White(std::to_string(level.Count))));
    ShowText("SpecialLabel", known(GetBaseballTooltip(ball)));
    ShowText("BallPowerGoldLabel", UpgradePrice(ball));
    GetPart("BallCarryLabel")->SetActive(level.Count >= 1);
    GetPart("BallCarrySprite")->SetActive(level.Count < 1);
    GetPart("SpecialLabel")->SetActive(!owned || !ball.Tooltip.empty());
    GetPart("SpecialSprite")->SetActive(owned && ball.Tooltip.empty());
    GetSprite("SpecialSprite")->SetSprite(ball.SpriteName);
    for (const auto& note : GetPart("BallNotes")->Children()) note->SetActive(note->Name() == ball.TypeName);
}

void UIMainShop::OpenStatus() {
    const ShopObjectData& item = Selected();
    GetPart("StatusArrow")->SetActive(item.Member() != nullptr);
    if (currentShopType == UIShopType::CharacterShop) {
        const PlayerData& row = PlayerDataSettings::instance->DicPlayerData[item.ItemID];
        ShowMemberStatus("Hitter", item);
        GetSprite("HitterActiveSprite")->SetSprite(row.SkillSpriteName);
        ShowText("HitterHPLabel", Plain(row.CurrentParameters().Health));
        ShowText("HitterPowerLabel", Plain(row.CurrentParameters().BatDamage));
    } else if (currentShopType == UIShopType::PetShop) {
        ShowMemberStatus("Pitcher", item);
        ShowText("PitcherSkillLabel",
                 fmt::format("-{}%", Plain(item.Member()->CurrentParameters().BallCooldownReduceRatio * 100)));
        ShowPetSlots(item.ItemID);
    } else {
        const bool bat = currentShopType == UIShopType::BatShop;
        GetPart(bat ? "BatObject" : "BallObject")->SetActive(true);
        for (Object* effect : {batLevelGlowParticle, ballLevelGlowParticle}) effect->SetActive(false);
    }
}

void UIMainShop::ShowMemberStatus(const std::string& prefix, const ShopObjectData& item) {
    const TeamMemberData& row = *item.Member();
    GetPart(prefix + "Object")->SetActive(true);
    for (int place = 0; place < kCostumeButtons; ++place) {
        const Ref<Sprite> button = GetSprite(prefix + "Costume", place + 1);
        // There are three buttons, so a fourth look would have none. A button without a look is
        // skipped by the next line, before the list is read past its end.
        button->SetActive(place < static_cast<int>(item.Looks().size()));
        if (!button->GetObject()->IsActiveSelf()) continue;
        const ShopObjectData::Look& look = item.Looks()[place];
        const auto slot = button->GetComponent<UICostumeSlot>();
        button->SetSprite(look.data->CostumeSpriteName);
        slot->MainItemID = row.ID;
        // The costume id is handed over, not the place in the row, since the two can differ.
        slot->slotID = look.costumeID;
        slot->SetCostumeSlot(look.costumeID == item.SelectedCostumeID);
    }
    ShowText(prefix + "NameLabel", item.ShownLook().name);
    ShowText(prefix + "LevelLabel", std::to_string(row.CurrentLevel()));
    GetSprite(prefix + "NationSprite")->SetSprite(row.Nation + "flag");
    GetSprite(prefix + "ExpBar")->SetFillAmount(LevelProgress(row, row.CurrentLevel(), row.CurrentExp()).Share());
}

void UIMainShop::ShowPetSlots(const std::string& petID) {
    const PetData& pet = PetDataSettings::instance->DicPetData[petID];
    for (int slot = 1; slot <= kBallSlots; ++slot) {
        const std::string* ballType = pet.DicSlotData.Find(slot);
        const Ref<Sprite> sprite = GetSprite("PitcherSlotSprite", slot);
        // Slots 1 to AddSlot + 1 are open. With an AddSlot of 1, slots 3 and 4 without a ball show
        // the lock, while slot 2 without a ball is open and stays hidden.
        sprite->SetActive(ballType || slot > pet.CurrentParameters().AddSlot + 1);
        sprite->SetSprite(ballType ? BaseballDataSettings::instance->DicBaseballData[*ballType].SpriteName
                                   : "ingame_lock");
    }
}

void UIMainShop::SetCostume(int costumeSlot) {
    ShopObjectData& item = Selected();
    if (!item.Member() || item.SelectedCostumeID == costumeSlot) return;
    // Comes before SetInfo, which reads ownership, price and model from the look on show. Trying a
    // costume on neither equips nor saves it.
    item.ShowCostume(costumeSlot);
    SetInfo();
}
