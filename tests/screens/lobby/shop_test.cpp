/*
 * Plays the lobby's shop through taps and checks what the player ends up owning, wearing and
 * paying for. The fixture opens the shop with a known purse, the tests press its widgets by path,
 * and the outcome is read from the screen, from the data tables or from the saved settings.
 * Several tests relaunch the game before the last checks, so that those cover what was kept and
 * not just what was in memory. The last test swaps the fixed scripts for random taps and holds one
 * sum constant over all of them.
 */
#include "data/state/client_data_settings.h"
#include "data/tables/baseball_data_settings.h"
#include "data/tables/pet_data_settings.h"
#include "data/tables/player_data_settings.h"
#include "drive/widgets.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/sprite.h"
#include "presentation/audio/sound_manager.h"
#include "presentation/ui/gui_manager.h"
#include "screens/lobby/random_taps.h"
#include "screens/lobby/ui_main_shop.h"
#include "support/game_test.h"

namespace {

using Saved = ClientDataSettings;

class Shop : public GameTest {
protected:
    // The purse is set before the shop opens. Several tests count their bills down from this
    // 500000, so changing it means changing them too.
    Shop() {
        Do("set TutorialNumber -1; set TotalGold 500000; tap UIStartMenu/StoryMode; wait 1; tap "
           "UIMainLobby/ShopButton; wait 1");
    }

    // The wait outlasts a level bar, which is still filling half a second after the tap and empty
    // again a second later. Tests that need to see something halfway call Do with a shorter wait.
    void Tap(std::string_view widget) { Do("tap UIMainShop/{}; wait 1.5", widget); }
    void Relaunch() { Do("relaunch; until MainLobbyScene"); }
    // Looks for the message in a dump of all the widgets, then closes the popup so that the next
    // taps can reach the shop again.
    void Dismiss(std::string_view message) {
        EXPECT_NE(Do("until UIMessagePopup 3; wait 0.5; dump widgets").find(message), std::string::npos);
        Do("tap UIMessagePopup/MessageOkSprite; wait 0.5");
    }

    static Ref<UIMainShop> Screen() { return GUIManager::instance->GetGameUI<UIMainShop>(); }
    // This and the helpers below hand out references, so a test can change the live row. They go
    // through the instance on each call, so a value read after Relaunch comes from the tables in
    // place by then.
    static PlayerData& Batter(const std::string& id) { return PlayerDataSettings::instance->DicPlayerData[id]; }
    static PetData& Pet(const std::string& id) { return PetDataSettings::instance->DicPetData[id]; }
    // Counts in the dictionary's own order, which is also the order of the shop's arrows. The
    // place must be below the number of bats.
    static BatData& Bat(size_t place) {
        return std::next(PlayerDataSettings::instance->DicBatData.begin(), place)->second;
    }
    static BaseballData& Ball() { return BaseballDataSettings::instance->DicBaseballData["BaseballDefault"]; }
};

TEST_F(Shop, ABatterHisCostumeAndAPetArePaidOnceEquippedAndKept) {
    // Costume keys count from 0 and the widgets from 1, so key 1 is the one behind HitterCostume2.
    const int bill = Batter("CHA_2_1").Price + Batter("CHA_2_1").DicCostumeData[1].Price + Pet("PET_2_1").Price;
    for (const char* widget : {"ButtonHitter", "SelectNextButton", "HitterCostume2", "SelectButton"}) Tap(widget);
    // The costume was asked for before its batter was bought, so it is refused and nothing is
    // charged yet.
    Dismiss("need base hitter");
    // SelectButton is tapped more often than there are things to buy. The extra taps must not
    // charge again, which the exact bill below would reveal.
    for (const char* widget : {"HitterCostume1", "SelectButton", "HitterCostume2", "SelectButton", "SelectButton",
                               "ButtonPitcher", "SelectNextButton", "SelectButton", "SelectButton"}) {
        Tap(widget);
    }
    Relaunch();
    Do("expect saved/CurrentPlayerID CHA_2_1; expect saved/CurrentPetID PET_2_1");
    EXPECT_EQ(Saved::TotalGold(), 500000 - bill);
    EXPECT_EQ(Batter("CHA_2_1").CurrentCostumeID(), 1);
    EXPECT_EQ(Pet("PET_2_1").Owned(), 1);
}

TEST_F(Shop, TheTestKeysStopAndPlayTheLevelBarsGlow) {
    Tap("ButtonHitter");
    Tap("StatusArrow");
    const Ref<ParticleSystem> glow =
        GUIManager::instance->GetGameUI("UIMainShop")->GetPart("CharGlow")->GetComponent<ParticleSystem>();
    // Without a glow to begin with, finding it gone after the key would prove nothing.
    ASSERT_TRUE(glow->IsEmitting());
    Do("key h; wait 1");
    EXPECT_FALSE(glow->IsAlive());
    Do("key g; wait 0.5");
    EXPECT_TRUE(glow->IsEmitting());
}

TEST_F(Shop, NothingIsGrantedWithoutTheGold) {
    Saved::SetTotalGold(1);
    Tap("BatLevelUpButton");
    Dismiss("not enough coin !");
    for (const char* widget : {"ButtonHitter", "SelectNextButton", "SelectButton"}) Tap(widget);
    Dismiss("not enough coin !");

    // A purchase that is answered after the gold has gone, or on another page.
    Screen()->PurchaseItemSuccess("CHA_2_1");
    // With the gold back, only the change of page is left as a reason to refuse the second answer.
    Saved::SetTotalGold(500000);
    Tap("ButtonBall");
    Screen()->PurchaseItemSuccess("CHA_2_1");
    EXPECT_EQ(Batter("CHA_2_1").Owned(), 0);
    EXPECT_EQ(Bat(0).CurrentSkillLevel(), 1);
    EXPECT_EQ(Saved::TotalGold(), 500000);
}

TEST_F(Shop, BatsAndBallsLevelUpAndAnUnownedOneDoesNot) {
    // Read before any tap, because the parameters follow the current level and would give the next
    // level's price afterwards.
    const int bill = Bat(0).CurrentParameters().UpgradeGold + Ball().CurrentParameters().UpgradeGold;
    // The selection moves on to an unowned bat while the bar is still filling.
    Do("tap UIMainShop/BatLevelUpButton; wait 0.2");
    Tap("SelectNextButton");
    // The outcome of this tap is not checked here. What counts is that the second bat is still at
    // level 1 after the relaunch.
    Execute("tap UIMainShop/BatLevelUpButton");
    Tap("ButtonBall");
    Tap("BallLevelUpButton");
    Do("expect UIMainShop/BallLevelLabel 2");
    Relaunch();
    EXPECT_EQ(Bat(0).CurrentSkillLevel(), 2);
    EXPECT_EQ(Bat(1).CurrentSkillLevel(), 1);
    EXPECT_EQ(Ball().CurrentSkillLevel(), 2);
    EXPECT_EQ(Saved::TotalGold(), 500000 - bill);
}

TEST_F(Shop, ALevelUpFillsTheBarOfItsOwnPageAndEmptiesItAtTheEnd) {
    for (const auto& [tab, button, bar] : {std::tuple("ButtonBat", "BatLevelUpButton", "BatStatusBar"),
                                           std::tuple("ButtonBall", "BallLevelUpButton", "BallStatusBar")}) {
        Tap(tab);
        // Tap would wait until the bar is empty again and miss the halfway point.
        Do("tap UIMainShop/{}; wait 0.5", button);
        const float midway = Screen()->GetSprite(bar)->FillAmount();
        EXPECT_GT(midway, 0.1f) << bar;
        EXPECT_LT(midway, 0.95f) << bar;
        Do("wait 1");
        EXPECT_EQ(Screen()->GetSprite(bar)->FillAmount(), 0) << bar;
    }
}

TEST_F(Shop, AnOwnedBatCanBeEquipped) {
    Bat(1).SetOwned(1);
    // The detour over the balls is needed, since a tap on the tab already shown does nothing.
    for (const char* widget : {"ButtonBall", "ButtonBat", "SelectNextButton", "SelectButton"}) Tap(widget);
    Relaunch();
    Do("expect saved/CurrentBatID {}", Bat(1).ID);
}

TEST_F(Shop, OnlyTheEquippedPetsLevelSetsTheBallSlots) {
    Saved::SetTotalCash(100000);
    Pet("PET_2_1").SetOwned(1);
    const int slots = Saved::instance->PlayerSlotCount;
    for (const char* widget : {"ButtonPitcher", "SelectNextButton", "StatusArrow"}) Tap(widget);
    int bill = 0;
    // The price is read before each tap, as it changes with the level. The assertion also ends the
    // loop if a level up fails, which would otherwise go on forever.
    while (!Pet("PET_2_1").IsLevelMax(Pet("PET_2_1").CurrentLevel())) {
        const int level = Pet("PET_2_1").CurrentLevel();
        bill += Pet("PET_2_1").CurrentParameters().UpgradeGold;
        Tap("LevelUpButton");
        ASSERT_EQ(Pet("PET_2_1").CurrentLevel(), level + 1);
    }
    // The pet at its last level would bring more slots than the player has. Only then does an
    // unchanged count show that an unequipped pet adds none.
    ASSERT_GT(Pet("PET_2_1").CurrentParameters().AddSlot + 1, slots);
    EXPECT_EQ(Saved::instance->PlayerSlotCount, slots);
    Relaunch();
    EXPECT_TRUE(Pet("PET_2_1").IsLevelMax(Pet("PET_2_1").CurrentLevel()));
    EXPECT_EQ(Saved::TotalCash(), 100000 - bill);
}

TEST_F(Shop, ABatterLevelsForCashAndAPetWearsTheCostumeItWasBought) {
    const int gold = 500000 - Pet("PET_1_1").DicCostumeData[2].Price;
    // Enough for exactly one level: the first tap on LevelUpButton leaves 0, and the second brings
    // the message.
    Saved::SetTotalCash(Batter("CHA_1_1").CurrentParameters().UpgradeGold);
    for (const char* widget : {"ButtonHitter", "StatusArrow", "LevelUpButton", "LevelUpButton"}) Tap(widget);
    Dismiss("돈 없음");
    Do("expect UIMainShop/CharLevelLabel 2");
    // The ability window is still open and keeps the tabs out of reach, so CloseButton has to come
    // first below.
    EXPECT_FALSE(Execute("tap UIMainShop/ButtonPitcher").ok);
    for (const char* widget : {"CloseButton", "ButtonPitcher", "PitcherCostume3", "SelectButton"}) Tap(widget);
    Relaunch();
    EXPECT_EQ(Batter("CHA_1_1").CurrentLevel(), 2);
    EXPECT_EQ(Pet("PET_1_1").CurrentCostumeID(), 2);
    EXPECT_EQ(Saved::TotalCash(), 0);
    EXPECT_EQ(Saved::TotalGold(), gold);
}

TEST_F(Shop, ItOpensCentredOnTheChosenBallAndEveryBallIsDescribed) {
    for (auto& [type, ball] : BaseballDataSettings::instance->DicBaseballData) {
        // Shop places count from 1 and positions from 0, so a ball at 0 has no position. Place 3,
        // for example, is position 2, with the panel scrolled to 600.
        if (ball.ShopIndex == 0) continue;
        SCOPED_TRACE(type);
        ball.SetOwned(1);
        Tap("BackButton");
        // Set while the shop is closed, so that opening it has to pick up the page and the
        // position.
        Screen()->SetCurrentShopType(UIShopType::BaseballShop);
        Screen()->SetCurrentBaseballPos(ball.ShopIndex - 1);
        Do("open UIMainShop; wait 1; expect UIMainShop/BallNameLabel \"{}\"", ball.BallName);
        EXPECT_NEAR(Screen()->GetScrollView("BallPanel")->ClipOffset().x, 300 * (ball.ShopIndex - 1), 1);
        // A ball without a tooltip is described by a widget named after its type, the others by a
        // shared label.
        const auto description = FindWidget("UIMainShop/" + (ball.Tooltip.empty() ? type : "SpecialLabel"));
        EXPECT_TRUE(description && !description->text.empty());
    }
}

TEST_F(Shop, TheItemViewOffersOnlyWhatCanBeChosenAndSaysWhatItCosts) {
    const auto text = [](std::string_view label) { return Screen()->GetLabel(label)->Text(); };
    // Each power is cut to a whole number before the subtraction: 12.1 against 10.9 gives 12 - 10
    // = 2, not the 1 that cutting the difference would give.
    const auto power = [](BatData& bat) { return static_cast<int>(bat.CurrentParameters().BatDamage); };
    Bat(0).SetCurrentSkillLevel(3);
    Bat(1).SetOwned(1);
    Bat(2).SetOwned(1);
    // Owned, and still out of reach.
    Bat(2).Locked = true;
    const int gap = power(Bat(0)) - power(Bat(1));
    ASSERT_GT(gap, 0);
    // The rows were changed behind the screen's back, so it is opened anew to show them.
    Do("close UIMainShop; open UIMainShop; wait 1; expect UIMainShop/SelectButton button_selected");
    EXPECT_FALSE(FindWidget("UIMainShop/BatPowerDiffLabel")) << "the bat in hand is as strong as itself";
    Tap("SelectNextButton");
    Do("expect UIMainShop/SelectButton button_green");
    EXPECT_EQ(text("BatPowerDiffLabel"), fmt::format("[FF0000]▼{}[-]", gap));
    Tap("SelectNextButton");
    Do("expect UIMainShop/SelectButton button_locked; expect UIMainShop/BatLevelUpButton button_gray");
    EXPECT_FALSE(Screen()->GetSprite("BatLevelUpButton")->IsTouchable());
    Tap("SelectButton");
    EXPECT_EQ(Saved::CurrentBatID(), Bat(0).ID);

    // The plain ball is carried without limit; a counted one says how many.
    Tap("ButtonBall");
    ASSERT_LT(Ball().CurrentParameters().Count, 1);
    EXPECT_TRUE(FindWidget("UIMainShop/BallCarrySprite"));
    EXPECT_FALSE(FindWidget("UIMainShop/BallCarryLabel"));
    BaseballData* found = nullptr;
    for (auto& [type, ball] : BaseballDataSettings::instance->DicBaseballData) {
        if (!found && ball.ShopIndex > 0 && ball.CurrentParameters().Count >= 1) found = &ball;
    }
    ASSERT_TRUE(found);
    BaseballData& counted = *found;
    counted.SetOwned(1);
    Screen()->SetCurrentBaseballPos(counted.ShopIndex - 1);
    Do("close UIMainShop; open UIMainShop; wait 1");
    Do("expect UIMainShop/BallNameLabel \"{}\"", counted.BallName);
    EXPECT_EQ(text("BallCarryLabel"), fmt::format("[FFFFFF]{}[-]", counted.CurrentParameters().Count));
    EXPECT_FALSE(FindWidget("UIMainShop/BallCarrySprite"));

    // A costume is sold on its own, at its own price, to the owner of the batter.
    for (const char* widget : {"ButtonHitter", "HitterCostume2"}) Tap(widget);
    Do("expect UIMainShop/SelectButton button_green");
    EXPECT_EQ(text("PriceLabel"), std::to_string(Batter("CHA_1_1").DicCostumeData[1].Price));
    EXPECT_FALSE(FindWidget("UIMainShop/SelectSprite"));
}

TEST_F(Shop, TheArrowsStopAtTheEndsAndTheShownTabDoesNothing) {
    const auto arrows = [] {
        return std::pair(FindWidget("UIMainShop/SelectPrevButton").has_value(),
                         FindWidget("UIMainShop/SelectNextButton").has_value());
    };
    const int bats = static_cast<int>(PlayerDataSettings::instance->DicBatData.size());
    EXPECT_EQ(arrows(), std::pair(false, true));
    // The hidden arrow's own handler.
    Do("call UIMainShop OnSelectPrev; wait 1; expect UIMainShop/BatNameLabel \"{}\"", Bat(0).Name);
    // One tap fewer than there are bats, as the first is already shown. With four bats, three taps
    // would end at an offset of 900.
    for (int step = 1; step < bats; ++step) Do("tap UIMainShop/SelectNextButton; wait 0.3");
    Do("wait 1");
    EXPECT_EQ(arrows(), std::pair(true, false));
    Do("call UIMainShop OnSelectNext; wait 1; expect UIMainShop/CurrentPos03 dot_02");
    EXPECT_NEAR(Screen()->GetScrollView("BatPanel")->ClipOffset().x, 300 * (bats - 1), 1);

    // The wait is short so that a click, had one started, would still be among the playing sounds.
    Do("tap UIMainShop/ButtonBat; wait 0.05");
    EXPECT_EQ(std::ranges::count(SoundManager::instance->PlayingSounds(), "button"), 0);
    EXPECT_NEAR(Screen()->GetScrollView("BatPanel")->ClipOffset().x, 300 * (bats - 1), 1);
}

TEST_F(Shop, TheAbilityWindowShowsWhatIsLockedAndAFullBarAtTheLastLevel) {
    const auto x = [](std::string_view part) { return Screen()->GetPart(part)->LocalPosition().x; };
    for (const char* widget : {"ButtonPitcher", "StatusArrow"}) Tap(widget);
    const PetData& pet = Pet("PET_1_1");
    ASSERT_EQ(pet.skillTooltipList.size(), 3u);
    // Three icons stand 150 apart around 70.
    for (const auto& [icon, expected] : {std::pair(1, -80.0f), std::pair(2, 70.0f), std::pair(3, 220.0f)}) {
        EXPECT_FLOAT_EQ(x(fmt::format("CharAbilitySprite{}", icon)), expected) << icon;
    }
    EXPECT_FALSE(FindWidget("UIMainShop/CharAbilitySprite4") || FindWidget("UIMainShop/CharAbilitySprite5"));
    EXPECT_FALSE(Screen()->GetPart("SpecialSkill")->IsActive()) << "a pet has no special skill";
    const SkillTooltipData& locked = pet.skillTooltipList[2];
    ASSERT_LT(pet.CurrentLevel(), locked.UnlockLevel);
    Do("expect UIMainShop/CharAbilitySprite3 {}_lock; tap UIMainShop/CharAbilitySprite3; wait 0.2", locked.image);
    Do("expect UIMainShop/AbilityLockLabel \"unlock - lv.{}\"", locked.UnlockLevel);
    Do("expect UIMainShop/AbilityDescLabel \"{}\"", locked.desc);
    EXPECT_FLOAT_EQ(x("AbilityArrowSprite"), 220);

    // A batter at his last level, and one not yet signed.
    PlayerData& batter = Batter("CHA_1_1");
    const int last = static_cast<int>(batter.DicSkillParameters.size());
    batter.SetCurrentLevel(last);
    batter.SetCurrentExp(batter.NeedExp(last));
    for (const char* widget : {"CloseButton", "ButtonHitter", "StatusArrow"}) Tap(widget);
    // NeedExp is a running total, so the label shows the difference between two levels. Totals of
    // 300 and 450 would read (150/150).
    const int step = batter.NeedExp(last - 1) - batter.NeedExp(last - 2);
    Do("expect UIMainShop/CharExpLabel ({0}/{0}); expect UIMainShop/CharLevelLabel {1}", step, last);
    EXPECT_TRUE(Screen()->GetPart("SpecialSkill")->IsActive());
    EXPECT_FALSE(Screen()->GetPart("CharGlow")->IsActive());
    EXPECT_FLOAT_EQ(Screen()->GetSprite("CharExpSprite")->FillAmount(), 1);
    const int cash = Saved::TotalCash();
    Tap("LevelUpButton");
    EXPECT_EQ(batter.CurrentLevel(), last);
    EXPECT_EQ(Saved::TotalCash(), cash);

    for (const char* widget : {"CloseButton", "SelectNextButton", "StatusArrow"}) Tap(widget);
    Do("expect UIMainShop/LevelUpButton button03_off");
    EXPECT_FALSE(Screen()->GetSprite("LevelUpButton")->IsTouchable());
}

/// The purse plus what everything that is owned would cost. Trading leaves it as it is.
struct Worth {
    Worth() {
        for (auto& [id, row] : PlayerDataSettings::instance->DicPlayerData) AddMember(row);
        for (auto& [id, row] : PetDataSettings::instance->DicPetData) AddMember(row);
        for (auto& [id, row] : PlayerDataSettings::instance->DicBatData) gold += Levels(row, row.CurrentSkillLevel());
        for (auto& [id, row] : BaseballDataSettings::instance->DicBaseballData)
            gold += Levels(row, row.CurrentSkillLevel());
    }
    // Adds the price of leaving each level below the one reached: level 3 costs the prices of
    // levels 1 and 2, and level 1 costs nothing.
    template <class Row>
    static int Levels(Row& row, int reached) {
        int price = 0;
        for (int level = 1; level < reached; ++level) price += row.DicSkillParameters[level].UpgradeGold;
        return price;
    }
    // Levels of batters and pets are paid in cash, though the field says gold. They themselves and
    // their costumes are paid in gold, and count only if owned.
    template <class Row>
    void AddMember(Row& row) {
        cash += Levels(row, row.CurrentLevel());
        gold += row.Owned() * row.Price;
        for (auto& [id, costume] : row.DicCostumeData) gold += row.GetCostumeProgress(id).Owned * costume.Price;
    }

    // These run before the constructor's body, so the purse is in the sums before the goods are
    // added.
    int gold = Saved::TotalGold(), cash = Saved::TotalCash();
};

TEST_F(Shop, WhateverIsTappedThePurseLosesExactlyThePriceOfWhatIsGained) {
    Do("set TotalGold 70000; set TotalCash 60");
    // Taken after the purse is set. What is owned from the start counts in every later sum as
    // well, so it cancels out.
    const Worth before;
    // The avoided paths would lead out of the shop. The taps come from a fixed seed.
    RandomTaps taps(*this, {"UIMainScene", "UIMainShop/BackButton", "UIMainShop/PlayButton"});
    for (int tap = 0; tap < 2000; ++tap) {
        ASSERT_TRUE(taps.Next()) << "input is blocked after tap " << tap;
        const Worth now;
        ASSERT_EQ(now.gold, before.gold) << tap;
        ASSERT_EQ(now.cash, before.cash) << tap;
        // The sums alone would not notice a purse below zero, since an overdrawn purchase still
        // balances.
        ASSERT_GE(std::min(Saved::TotalGold(), Saved::TotalCash()), 0) << tap;
    }
    // More than half of each purse must be spent, or the sums may have held merely because little
    // was bought.
    EXPECT_LT(Saved::TotalGold(), 35000);
    EXPECT_LT(Saved::TotalCash(), 30);
}

}  // namespace
