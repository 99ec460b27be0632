/*
 * Taps through the lobby and shop by widget path, then checks the game's own data to see that each
 * purchase took effect. Visit runs the steps in a fixed order, since they share state: BuyChest
 * reads the chest price that LevelUpTeam must leave in the purse, BuyTeamMate draws on the savings
 * that LevelUpGear must not touch, and EquipBestBat settles which bat LevelUpGear improves. Select
 * brings each item into view by its index in the game's tables. A step that doesn't take effect
 * ends in Fail instead of being tried forever.
 */
#include "drive/shopper.h"

#include "data/state/client_data_settings.h"
#include "data/tables/baseball_data_settings.h"
#include "data/tables/pet_data_settings.h"
#include "data/tables/player_data_settings.h"
#include "drive/command.h"
#include "drive/driver.h"
#include "drive/widgets.h"
#include "engine/core/clock.h"
#include "presentation/ui/gui_manager.h"

namespace {

constexpr float kLongestWaitSeconds = 30;
/// More than the wanted list has rewards and screens; how long its slide takes.
constexpr int kMostClaimSteps = 80;
constexpr float kSettleSeconds = 2;
/// Long enough for a page to slide, a window to open or a level bar to fill.
constexpr float kStepSeconds = 0.3f, kOpenSeconds = 1, kLevelUpSeconds = 1.2f;
// BuyTeamMate compares tabs by address, not by text, so a Wish must carry these very constants and
// not an equal string.
constexpr const char* kHitters = "ButtonHitter";
constexpr const char* kPitchers = "ButtonPitcher";
constexpr const char* kBats = "ButtonBat";
constexpr const char* kBalls = "ButtonBall";
/// The balls that the campaign takes along besides the plain one, best first.
constexpr const char* kFavouriteBalls[] = {"BaseballSplit", "BaseballFire", "BaseballPenetration", "BaseballIce"};

void Run(Driver& driver, const std::string& line) {
    if (const auto answer = driver.Execute(line); !answer.ok) Fail("{}", answer.json);
}

// The wait afterwards lets the screen change before the caller looks for the next widget.
void Tap(Driver& driver, std::string_view widget, float then = kStepSeconds) {
    if (const auto answer = driver.Execute(fmt::format("tap {}", widget)); !answer.ok) Fail("{}", answer.json);
    driver.Wait(then);
}

bool IsOnOffer(std::string_view widget) {
    const auto found = FindWidget(widget);
    return found && found->tappable;
}

/// Taps the first of these on offer until `done`; fails if that takes too long.
void TapUntil(Driver& driver, std::initializer_list<const char*> widgets, const std::function<bool()>& done) {
    const double end = Clock::UnscaledTime() + kLongestWaitSeconds;
    while (!done()) {
        // The time is checked only after `done`, so a goal reached during the last wait still
        // counts. The screens are dumped into the message to show where it stopped.
        if (Clock::UnscaledTime() > end) Fail("the shop is stuck: {}", driver.Execute("dump screens").json);
        for (const char* widget : widgets) {
            if (IsOnOffer(widget)) {
                Tap(driver, widget);
                // One tap a round: `done` is asked again before another widget is touched, as the
                // first tap may have closed the window.
                break;
            }
        }
        driver.Wait(kStepSeconds);
    }
}

/// The number a label shows, or nothing.
std::optional<int> NumberOn(std::string_view widget) {
    const auto found = FindWidget(widget);
    int number = 0;
    return found && Parse(found->text, number) ? std::optional(number) : std::nullopt;
}

template <class Table, class Row>
int IndexOf(const Table& table, const Row& row) {
    int index = 0;
    for (const auto& [id, each] : table) {
        // Compares addresses, so `row` must be a reference into this very table; an equal copy
        // would not be found.
        if (&each == &row) return index;
        ++index;
    }
    Fail("that is not in the shop");
}

// Counts only the rows before the ball whose ShopIndex is above 0, since the others take no place
// on the page. With rows of ShopIndex 1, 0 and 2, the third ball is at index 1, not 2.
int ShopIndexOf(const std::string& ball) {
    int index = 0;
    for (const auto& [id, row] : BaseballDataSettings::instance->DicBaseballData) {
        if (id == ball) return index;
        index += row.ShopIndex > 0;
    }
    Fail("{} is not in the shop", ball);
}

std::vector<std::string> BallsInUse() {
    std::vector<std::string> balls{BaseballDataSettings::kStartingBall};
    for (const char* ball : kFavouriteBalls) {
        const BaseballData& row = BaseballDataSettings::instance->DicBaseballData[ball];
        // The starting ball already holds one slot. With three slots, only the first two
        // favourites that are owned and unlocked are added.
        if (row.Owned() == 1 && !row.Locked && std::ssize(balls) < ClientDataSettings::instance->PlayerSlotCount)
            balls.emplace_back(ball);
    }
    return balls;
}

template <class Row>
bool IsBelowLastLevel(const Row& row) {
    // Levels count from 1 up to the number of entries: with five entries, level 4 can still rise
    // and level 5 is the last.
    return row.CurrentSkillLevel() < std::ssize(row.DicSkillParameters);
}

// Drops the fraction, so bats of 12.2 and 12.9 count as equally strong and EquipBestBat doesn't
// swap one for the other.
int BatPower(const BatData& bat) {
    return static_cast<int>(bat.CurrentParameters().BatDamage);
}

}  // namespace

Shopper::Shopper(Driver& driver)
    : driver_(driver), savings_(ClientDataSettings::TotalGold() / 2), lastGold_(ClientDataSettings::TotalGold()) {}

void Shopper::Earned() {
    const int gold = ClientDataSettings::TotalGold();
    // A purse that shrank adds nothing and takes nothing from the savings. From 1000 to 1501 gold,
    // the gain of 501 puts 250 aside, as the division drops the remainder.
    savings_ += std::max(0, gold - lastGold_) / 2;
    lastGold_ = gold;
}

void Shopper::Visit() {
    TapUntil(driver_, {"UIStartMenu/StoryMode"}, [] { return IsOnOffer("UIMainLobby/CharButton"); });
    ClaimWanted();
    BuyChest();
    Tap(driver_, "UIMainLobby/CharButton", kOpenSeconds);
    BuyTeamMate();
    LevelUpTeam();
    EquipBestBat();
    LevelUpGear();
    Tap(driver_, "UIMainShop/BackButton", kOpenSeconds);
    // Starts the next count from the purse as the shop leaves it. Otherwise gold spent here would
    // hide the same amount of later takings from Earned.
    lastGold_ = ClientDataSettings::TotalGold();
}

void Shopper::ClaimWanted() {
    Tap(driver_, "UIMainLobby/WantedButton", kOpenSeconds);
    const auto view = FindWidget("UICollection/CollectionView");
    if (!view) Fail("the wanted list is not open");
    const Rect& shown = view->rect;
    const auto offered = [&]() -> std::optional<WidgetReport> {
        for (const WidgetReport& widget : UISystem::Get().VisibleWidgets()) {
            // The button must lie wholly within the view from top to bottom. In a view from 100 to
            // 600, one that reaches from 560 to 620 has to wait until the list is pulled up.
            const Rect& r = widget.rect;
            if (widget.tappable && widget.sprite == "claim_on" && widget.path.ends_with("/ClaimSprite") &&
                r.y >= shown.y && r.y + r.height <= shown.y + shown.height)
                return widget;
        }
        return std::nullopt;
    };
    // The list slides by itself to the next reward after a claim: let it settle, claim what shows whole, and pull the
    // list up when nothing does, until its end stops moving.
    std::string lastSeen;
    // Running out of steps is no failure: the list is closed and the visit goes on.
    for (int step = 0; step < kMostClaimSteps; ++step) {
        driver_.Wait(kSettleSeconds);
        if (const auto claim = offered()) {
            driver_.Tap(claim->tapPoint);
            continue;
        }
        std::string seen;
        for (const WidgetReport& widget : UISystem::Get().VisibleWidgets()) {
            if (widget.path.ends_with("/NameLabel")) seen += widget.path;
        }
        // Compares the name labels in sight with those of the last pass that found nothing to
        // claim, and stores the new ones in the same expression. The same labels twice mean that
        // the drag moved nothing, so the end is reached.
        if (seen == std::exchange(lastSeen, seen)) break;
        const Vec2 from{shown.x + shown.width / 2, shown.y + shown.height * 0.8f};
        // Pulls from 80% down the view to 20%: in a view from 100 to 600, from 500 up to 200. The
        // overlap keeps rows from being skipped.
        Run(driver_, fmt::format("drag {} {} {} {} 0.5", from.x, from.y, from.x, from.y - shown.height * 0.6f));
    }
    Tap(driver_, "UICollection/CloseButton", kOpenSeconds);
}

void Shopper::BuyChest() {
    Tap(driver_, "UIMainLobby/TreasureButton", kOpenSeconds);
    constexpr const char* kGolden = "UITreasurePopup/Golden1/ButtonSprite";
    const auto price = NumberOn(fmt::format("{}/Label", kGolden));
    if (!price) Fail("the golden chest shows no price");
    // Kept even when no chest can be bought now, because LevelUpTeam saves towards this price.
    chestPrice_ = *price;
    if (const int cash = ClientDataSettings::TotalCash(); cash >= *price) {
        Tap(driver_, kGolden);
        TapUntil(driver_, {"UIMessagePopup/MessageYesSprite", "UIMessagePopup/MessageOkSprite"},
                 [] { return !GUIManager::instance->IsOpen(GUIPrefabName::UIMessagePopup); });
        // The popup being closed doesn't prove a sale; only a smaller sum of jewels does.
        if (ClientDataSettings::TotalCash() >= cash) Fail("the golden chest was not sold");
        TapUntil(driver_, {"UITreasurePopup/TapArea"}, [] { return IsOnOffer("UITreasurePopup/ClaimButton"); });
        Tap(driver_, "UITreasurePopup/ClaimButton", kOpenSeconds);
    }
    TapUntil(driver_, {"UITreasurePopup/CloseButton"},
             [] { return !GUIManager::instance->IsOpen(GUIPrefabName::UITreasurePopup); });
}

void Shopper::Select(const char* tab, int index) {
    // Goes back until there is no previous item, so that the steps forward count from index 0
    // wherever the page opened.
    Tap(driver_, fmt::format("UIMainShop/{}", tab), kOpenSeconds);
    while (IsOnOffer("UIMainShop/SelectPrevButton")) Tap(driver_, "UIMainShop/SelectPrevButton");
    for (int step = 0; step < index; ++step) Tap(driver_, "UIMainShop/SelectNextButton");
    driver_.Wait(kOpenSeconds);
}

void Shopper::BuyTeamMate() {
    struct Wish {
        TeamMemberData* row;
        const char* tab;
        int index;
    };
    std::optional<Wish> next;
    const auto consider = [&](auto& table, const char* tab) {
        for (auto& [id, row] : table) {
            // Keeps the cheapest team-mate not yet owned, across both tables. On equal prices the
            // one seen first stays, so pitchers go before batters.
            if (row.Owned() == 1 || (next && next->row->Price <= row.Price)) continue;
            next = Wish{&row, tab, IndexOf(table, row)};
        }
    };
    consider(PetDataSettings::instance->DicPetData, kPitchers);
    consider(PlayerDataSettings::instance->DicPlayerData, kHitters);
    if (!next) return;
    const int price = next->row->Price;
    // Both must cover the price: the savings are only a count of gold set aside, while the purse
    // is what pays.
    if (savings_ < price || ClientDataSettings::TotalGold() < price) return;

    // Taken before the purchase, since selecting the new batter can change who the current player
    // is.
    PlayerData& before = PlayerDataSettings::CurrentPlayer();
    Select(next->tab, next->index);
    Tap(driver_, "UIMainShop/SelectButton");
    TapUntil(driver_, {"UIMessagePopup/MessageOkSprite"}, [&] {
        return next->row->Owned() == 1 && !GUIManager::instance->IsOpen(GUIPrefabName::UIConnect) &&
               !GUIManager::instance->IsOpen(GUIPrefabName::UIMessagePopup);
    });
    savings_ -= price;
    // A new batter starts at the first level: he waits on the bench until he has caught up.
    if (next->tab == kHitters && before.CurrentLevel() > next->row->CurrentLevel()) {
        Select(kHitters, IndexOf(PlayerDataSettings::instance->DicPlayerData, before));
        Tap(driver_, "UIMainShop/SelectButton");
        if (&PlayerDataSettings::CurrentPlayer() != &before) Fail("the batter was not put back");
    }
}

void Shopper::LevelUpTeam() {
    // The cheaper of the two levels first, keeping the price of the next chest.
    const auto affordable = [&](TeamMemberData& row) {
        // UpgradeGold is held against TotalCash here, that is, against jewels. With 130 jewels and
        // a chest at 100, a level for 30 is bought and one for 31 is not.
        return !row.IsLevelMax(row.CurrentLevel()) &&
               ClientDataSettings::TotalCash() - row.CurrentParameters().UpgradeGold >= chestPrice_;
    };
    while (true) {
        TeamMemberData* row = &PetDataSettings::CurrentPet();
        const char* tab = kPitchers;
        int index = IndexOf(PetDataSettings::instance->DicPetData, PetDataSettings::CurrentPet());
        PlayerData& batter = PlayerDataSettings::CurrentPlayer();
        // The batter goes first only if his level is strictly cheaper or the pitcher's can't be
        // had; on a tie the pitcher does.
        if (affordable(batter) &&
            (!affordable(*row) || batter.CurrentParameters().UpgradeGold < row->CurrentParameters().UpgradeGold)) {
            row = &batter;
            tab = kHitters;
            index = IndexOf(PlayerDataSettings::instance->DicPlayerData, batter);
        }
        if (!affordable(*row)) return;
        Select(tab, index);
        Tap(driver_, "UIMainShop/StatusArrow", kOpenSeconds);
        const int level = row->CurrentLevel();
        Tap(driver_, "UIMainShop/LevelUpButton", kLevelUpSeconds);
        // Without this check a tap that did nothing would leave the loop choosing the same level
        // again without end.
        if (row->CurrentLevel() <= level) Fail("{} did not level up", row->ID);
        Tap(driver_, "UIMainShop/CharacterAbilityWidget/CloseButton", kOpenSeconds);
    }
}

void Shopper::EquipBestBat() {
    const BatData* best = &PlayerDataSettings::CurrentBat();
    for (const auto& [id, bat] : PlayerDataSettings::instance->DicBatData) {
        if (bat.Owned() == 1 && !bat.Locked && BatPower(bat) > BatPower(*best)) best = &bat;
    }
    if (best == &PlayerDataSettings::CurrentBat()) return;
    Select(kBats, IndexOf(PlayerDataSettings::instance->DicBatData, *best));
    Tap(driver_, "UIMainShop/SelectButton");
    if (&PlayerDataSettings::CurrentBat() != best) Fail("the bat was not taken up");
}

void Shopper::LevelUpGear() {
    struct Level {
        int price;
        const char* tab;
        int index;
        const char* button;
        std::function<int()> reached;
    };
    // The cheapest level first, while the purse holds more than the savings.
    while (true) {
        // Built anew each round, as the level just bought changes both the prices and the purse.
        std::vector<Level> levels;
        BatData* bat = &PlayerDataSettings::CurrentBat();
        if (IsBelowLastLevel(*bat)) {
            levels.push_back({bat->CurrentParameters().UpgradeGold, kBats,
                              IndexOf(PlayerDataSettings::instance->DicBatData, *bat), "BatLevelUpButton",
                              [bat] { return bat->CurrentSkillLevel(); }});
        }
        for (const std::string& kind : BallsInUse()) {
            BaseballData* ball = &BaseballDataSettings::instance->DicBaseballData[kind];
            if (!IsBelowLastLevel(*ball)) continue;
            levels.push_back({ball->CurrentParameters().UpgradeGold, kBalls, ShopIndexOf(kind), "BallLevelUpButton",
                              [ball] { return ball->CurrentSkillLevel(); }});
        }
        const auto cheapest = std::ranges::min_element(levels, {}, &Level::price);
        // If the cheapest level would cut into the savings, so would the rest. With 1000 gold and
        // 600 saved, a price of 400 is paid and 401 ends the loop. The test for an empty list must
        // come first, as there is then no price to read.
        if (cheapest == levels.end() || ClientDataSettings::TotalGold() - cheapest->price < savings_) return;
        Select(cheapest->tab, cheapest->index);
        const int level = cheapest->reached();
        Tap(driver_, fmt::format("UIMainShop/{}", cheapest->button), kLevelUpSeconds);
        if (cheapest->reached() <= level) Fail("{} did nothing", cheapest->button);
    }
}
