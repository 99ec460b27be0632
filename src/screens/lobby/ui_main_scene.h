#pragma once

#include <array>

#include "engine/scene/template.h"
#include "engine/tween/tween.h"
#include "presentation/ui/game_ui_base.h"

enum class Currency { Gold, Cash, Brain };

/// The top bar, which stays open above the lobby and its pages. Callers change a total in the player's state and then
/// ask the bar to count its label up or down to it. Every call works whether or not the bar is open.
class UIMainScene : public GameUIBase {
public:
    static Ref<UIMainScene> Get();

    void Describe(Schema& schema) override;
    void Initialize() override;
    void Dispose() override {}
    void OnFrame() override;

    /// Pops the icon, and starts a count unless one is running.
    void Update(Currency currency);
    void UpdateGold() { Update(Currency::Gold); }
    void UpdateCash() { Update(Currency::Cash); }
    void UpdateBrain() { Update(Currency::Brain); }

    /// Sends a swarm of `rewardObject` sprites from that widget to the currency's icon; each that lands updates it.
    void FlyReward(Currency currency, const Template& rewardObject, const Object& from);

    Ref<Object> GetWidgetTransform(std::string_view widgetName) { return GetPart(widgetName); }
    Ref<Object> GetSpriteTransform(std::string_view spriteName) { return GetPart(spriteName); }

    void OnOptionClick();
    void OnShopClick();
    void OnFuelPopupClick();

    /// The value that each label shows now.
    int DrawGold = 0, DrawCash = 0, DrawBrain = 0;
    /// The total less the shown value when the last count began: above 0 it earns, below it spends.
    int offsetGold = 0, offsetCash = 0, offsetBrain = 0;
    /// A count of that currency is running.
    bool updateGold = false, updateCash = false, updateBrain = false;
    /// The stage path's car is driving, so the buttons only click.
    bool collide = false;

private:
    /// A tween that has neither completed nor is alive was cut off by a kill-all.
    struct Counter {
        int& drawn;
        int& offset;
        bool& counting;
        bool popping = false;
        Tween count, pop;
    };
    struct FlyingIcon {
        Ref<Object> object;
        Currency currency;
        Tween flight;
    };

    Counter& CounterOf(Currency currency) { return counters_[static_cast<size_t>(currency)]; }
    void Show(Currency currency, int value);
    void EndCount(Currency currency);
    void ShowBrainsSpent();
    void MendCutOffTweens();
    bool Click();

    std::array<Counter, 3> counters_{{{DrawGold, offsetGold, updateGold},
                                      {DrawCash, offsetCash, updateCash},
                                      {DrawBrain, offsetBrain, updateBrain}}};
    std::vector<FlyingIcon> icons_;
    SoundContext coinupSound;
};
