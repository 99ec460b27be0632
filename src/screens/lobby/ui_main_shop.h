#pragma once

#include "engine/scene/template.h"
#include "engine/tween/tween.h"
#include "presentation/ui/game_ui_base.h"
#include "screens/lobby/ui_shop_type.h"

class ShopObjectData;
class Slider;
class TeamMemberData;
struct BaseballData;
struct BatData;

/// The equipment screen: a carousel each for batters, pets, bats and balls, with the selected item's status beside
/// it. Its views, purchases and ability window are in the files of shop/.
class UIMainShop : public GameUIBase {
public:
    void Describe(Schema& schema) override;
    void OnCreate() override;
    void OnFrame() override;
    void Initialize() override;
    void Dispose() override;

    void RefreashShopList();
    /// An item of that page has been tapped or has come to the middle.
    void SetShopObjectData(UIShopType type, int currentPos);
    /// Previews a costume of the selected batter or pet; 0 is the base look.
    void SetCostume(int costumeSlot);
    /// The connection has answered: grants, equips and charges.
    void PurchaseItemSuccess(const std::string& itemType);

    /// Other screens choose the page, and the ball on it, before they open the shop.
    UIShopType CurrentShopType() const { return currentShopType; }
    void SetCurrentShopType(UIShopType type) { currentShopType = type; }
    int CurrentBaseballPos() const { return currentBaseballPos; }
    void SetCurrentBaseballPos(int pos) { currentBaseballPos = pos; }

    /// A bat has been gained or levelled since the shop was last open.
    bool batNew = false;

private:
    struct Page {
        UIShopType type;
        std::string_view panelName, tabName, tabPicture;
        int& position;
        Ref<ScrollView>& view;
        std::vector<Ref<ShopObjectData>>& items;
        void (UIMainShop::*centred)(Ref<Object> item);
    };
    /// What differs between levelling a bat and levelling a ball.
    struct Upgrade {
        std::string_view button;
        Ref<Slider> slider;
        Ref<Object> glow, burst;
    };

    // Pages.
    Page& PageOf(UIShopType type);
    Page& CurrentPage() { return PageOf(currentShopType); }
    ShopObjectData& Selected();
    void BuildCatalogue();
    void ShowPage(UIShopType type);
    void Step(int direction);
    void TweenShopNew();
    /// A carousel has brought an item to its middle, which selects it.
    void onCharacterCenter(Ref<Object> item) { OnItemCentred(item); }
    void onPetCenter(Ref<Object> item) { OnItemCentred(item); }
    void onBatCenter(Ref<Object> item) { OnItemCentred(item); }
    void onBaseballCenter(Ref<Object> item) { OnItemCentred(item); }
    void OnItemCentred(Ref<Object> item);
    void OnHitterClick() { ShowPage(UIShopType::CharacterShop); }
    void OnPitcherClick() { ShowPage(UIShopType::PetShop); }
    void OnBatClick() { ShowPage(UIShopType::BatShop); }
    void OnBallClick() { ShowPage(UIShopType::BaseballShop); }
    void OnSelectPrev() { Step(-1); }
    void OnSelectNext() { Step(1); }
    void OnPlayClick();
    void OnBackClick();

    // The item view and the status panel.
    void SetInfo();
    void SetSelectedItemStatus();
    void OpenStatus();
    /// The sliders' change: the shown page's bar takes its slider's value.
    void OnChangeExp();
    void ShowSelectButton(bool owned, bool equipped, std::optional<int> price = {});
    void ShowUpgradeButton(std::string_view name, bool usable, bool belowLastLevel);
    void ShowBatStats(const BatData& bat);
    void ShowBallStats(const BaseballData& ball);
    void ShowMemberStatus(const std::string& prefix, const ShopObjectData& item);
    void ShowPetSlots(const std::string& petID);
    void ShowText(std::string_view labelName, std::string_view text);

    // Equipping, buying and levelling.
    void OnSelectButton();
    void SelectItem(const std::string& selectedID, bool purchase);
    void OnPurchaseItem();
    void OnLevelUpButton();
    template <class Row>
    void LevelUpEquipment(Row& row, const Upgrade& upgrade);
    void LevelUpMember(TeamMemberData& row);

    // The ability window.
    void OnAbilityClick();
    void OnAbilityCloseClick();
    void OpenAbility();
    void CloseAbility();
    void ResizeStatus(Vec2 size, float y, Callback done);
    void ShowAbilityLevel(const TeamMemberData& row, int level, int exp);
    void SetAbilityTooltip(int index);
    /// Chooses ability 1 to 5 of the window.
    void OnSkillClick(int number);
    void OnSkillClick1() { OnSkillClick(1); }
    void OnSkillClick2() { OnSkillClick(2); }
    void OnSkillClick3() { OnSkillClick(3); }
    void OnSkillClick4() { OnSkillClick(4); }
    void OnSkillClick5() { OnSkillClick(5); }

    Template ShopObjectPrefab;
    Ref<Slider> charExpSlider, batExpSlider, ballExpSlider;
    Ref<Object> levelupParticle, levelGlowParticle;
    Ref<Object> batLevelUpParticle, batLevelGlowParticle;
    Ref<Object> ballLevelUpParticle, ballLevelGlowParticle;

    UIShopType currentShopType = UIShopType::BatShop;
    int currentCharacterPos = 0;
    int currentPetPos = 0;
    int currentBatPos = 0;
    int currentBaseballPos = 0;
    /// Each page's carousel and its items in carousel order.
    Ref<ScrollView> characterScrollView, petScrollView, batScrollView, baseballScrollView;
    std::vector<Ref<ShopObjectData>> characterObjectList, petObjectList, batObjectList, baseballObjectList;
    std::array<Page, 4> pages_{
        {{UIShopType::CharacterShop, "CharacterPanel", "ButtonHitter", "hitter", currentCharacterPos,
          characterScrollView, characterObjectList, &UIMainShop::onCharacterCenter},
         {UIShopType::BatShop, "BatPanel", "ButtonBat", "bat", currentBatPos, batScrollView, batObjectList,
          &UIMainShop::onBatCenter},
         {UIShopType::PetShop, "PitcherPanel", "ButtonPitcher", "pitcher", currentPetPos, petScrollView, petObjectList,
          &UIMainShop::onPetCenter},
         {UIShopType::BaseballShop, "BallPanel", "ButtonBall", "ball", currentBaseballPos, baseballScrollView,
          baseballObjectList, &UIMainShop::onBaseballCenter}}};
    bool initializeShopData = false;
    /// The "BatNew" badge shrinks back next, rather than grows.
    bool batNewTween = false;
    /// How the badge grows.
    Curve tweenCurve;
    Tween statusTween_;
    Tween levelUpTween_;
};
