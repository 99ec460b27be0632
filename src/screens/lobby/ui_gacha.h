#pragma once

#include "data/tables/gacha_data_settings.h"
#include "engine/scene/template.h"
#include "presentation/ui/game_ui_base.h"

class LuckyWheelComponent;
class TreasureBox;

/// Where brains are spent on the lucky wheel. Its second page shows the prize: a pile of coins, or a chest to open.
class UIGacha : public GameUIBase {
public:
    void Describe(Schema& schema) override;
    void OnCreate() override;
    void Initialize() override;
    void Dispose() override {}
    void OnFrame() override;

    void OnGachaClick();
    void OnRefreshClick();
    void OnClaimClick();
    void OnBackClick();
    /// The wheel has stopped on this prize.
    void OpenClaimObject(const GachaData& gachaData);
    /// Offers the claim button; a chest calls it once it has been opened.
    void ClaimEnable();

    /// The chests, silver then golden.
    std::vector<Template> TreasureBoxObject;
    Ref<Object> coinObject, boxObject;
    Ref<Object> flowerEffect, glowEffect;
    /// Sparkles on the wheel while the player can afford a spin.
    Ref<Object> tableEffect;
    GachaData currentGachaData;

private:
    void ShowWheelPage();
    void TurnToPrizePage();
    void OpenGachaObejct();
    void ShowCoins();
    void OpenGachaTop();
    void OpenGachaStar();
    void OpenClaimButton();
    void PlayClip(std::string_view spriteName);

    Ref<LuckyWheelComponent> wheelScript;
    /// Seconds from the wheel's stop to the prize page, and from there to the prize.
    float openDelaySec = 0, openDelaySec2 = 0;
    /// A chest won by the spin under way, opened unseen as the spin was paid for.
    Ref<TreasureBox> prizeBox;
};
