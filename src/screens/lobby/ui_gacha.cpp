/*
 * Runs a spin from payment to claim as a chain of callbacks. OnGachaClick starts the wheel; once
 * it stops, OpenClaimObject stores the prize and starts the first of two timers in OnFrame, which
 * turn the page and then reveal the prize. From there the end of one tween or clip starts the
 * next, until ClaimEnable offers the button and OnClaimClick goes back to the wheel page. While
 * the wheel's spin flag is set, a new spin, a refresh and the way back are all refused.
 */
#include "screens/lobby/ui_gacha.h"

#include "data/persistence/cloud_manager.h"
#include "data/state/client_data_settings.h"
#include "engine/animation/clip_player.h"
#include "engine/core/clock.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/schema.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/widget_tween.h"
#include "presentation/ui/gui_manager.h"
#include "presentation/ui/ui_connect.h"
#include "presentation/ui/ui_motion.h"
#include "screens/ingame/treasure_box.h"
#include "screens/lobby/lucky_wheel_component.h"
#include "screens/lobby/ui_main_scene.h"
#include "screens/startup/ui_tutorial.h"

REGISTER_COMPONENT(UIGacha);

namespace {

constexpr int kRefreshCash = 10;
constexpr float kPageTurnSeconds = 1, kRevealDelaySeconds = 0.3f;
constexpr float kPopSeconds = 0.3f, kAmountDelaySeconds = 0.15f;
constexpr float kRockDegrees = 10, kRockSeconds = 1;

// Decides both whether a click may spin and whether the table sparkles, so the two can't disagree
// about the price.
bool CanAffordSpin() {
    return ClientDataSettings::TotalBrain() >= LuckyWheelComponent::kSpinPrice;
}

// A negative tutorial number means that none runs; callers then get null and skip their tutorial
// step.
Ref<UITutorial> RunningTutorial() {
    return ClientDataSettings::TutorialNumber() >= 0 ? GUIManager::instance->GetGameUI<UITutorial>() : nullptr;
}

}  // namespace

void UIGacha::Describe(Schema& schema) {
    DESCRIBE_FIELDS(TreasureBoxObject, coinObject, boxObject, flowerEffect, glowEffect, tableEffect);
    DESCRIBE_METHOD(OnGachaClick);
    DESCRIBE_METHOD(OnRefreshClick);
    DESCRIBE_METHOD(OnClaimClick);
    DESCRIBE_METHOD(OnBackClick);
}

void UIGacha::OnCreate() {
    GameUIBase::OnCreate();
    wheelScript = GetComponentInChildren<LuckyWheelComponent>(Search::All);
    // Links the clips: the end of the top starts the star, and the end of the star leads to the
    // claim button.
    GetPart("GachaTopSprite")->GetComponent<ClipPlayer>()->Finished.Add({this, &UIGacha::OpenGachaStar});
    GetPart("GachaStarSprite")->GetComponent<ClipPlayer>()->Finished.Add({this, &UIGacha::OpenClaimButton});
}

void UIGacha::Initialize() {
    ShowWheelPage();
    wheelScript->Init();
}

void UIGacha::OnGachaClick() {
    GUIManager& gui = *GUIManager::instance;
    // Comes before the test for a running spin, so a click during a spin still brings the message
    // if the brains left don't pay for another.
    if (!CanAffordSpin()) {
        gui.AddMessagePopup(PopupType::DefaultPopup, PopupStyle::POPUP_OK, "not enough brains !");
        return;
    }
    if (wheelScript->spin) return;
    PlaySound("skillbutton");
    PlaySound("gacha_spin");
    tableEffect->SetActive(false);
    // Has to run before DrawnPrize is read: the prize is settled as the spin starts, not when the
    // wheel stops.
    wheelScript->StartGachaSpin();
    // The chest's bat is granted with the brains that paid for it, so that a quit during the spin loses neither.
    const GachaData& prize = wheelScript->DrawnPrize();
    if (prize.Type == GachaData::GACHATYPE::BOX)
        prizeBox = TreasureBox::Create(TreasureBoxObject, boxObject, prize.Reward, false);
    // Stays open through the spin and both delays, until OpenGachaObejct closes it.
    gui.OpenGameUI<UIConnect>()->SetCollider();
}

void UIGacha::OnRefreshClick() {
    // With 9 cash, or during a spin, the click does nothing; with exactly 10 it goes through and
    // leaves 0. The save comes last so that it includes the lowered cash.
    if (ClientDataSettings::TotalCash() < kRefreshCash || wheelScript->spin) return;
    wheelScript->SetGachaContents();
    ClientDataSettings::SetTotalCash(ClientDataSettings::TotalCash() - kRefreshCash);
    UIMainScene::Get()->UpdateCash();
    CloudManager::SaveCloudSync_NoPopup();
}

void UIGacha::OnClaimClick() {
    PlaySound("button");
    if (const auto tutorial = RunningTutorial()) tutorial->NextTutorial();
    // Clears away the opened chest, or it would still stand in the holder when the next prize is
    // shown.
    boxObject->DestroyChildren();
    // Stops the rocking that ShowCoins began; otherwise a second one would join it at the next win
    // of coins.
    Tween::KillOf(coinObject);
    ShowWheelPage();
    UIMainScene::Get()->UpdateGold();
    // Brings back the bar that TurnToPrizePage closed, its gold refreshed just before.
    GUIManager::instance->OpenGameUI<UIMainScene>();
}

void UIGacha::OnBackClick() {
    if (wheelScript->spin) return;
    PlaySound("menu_back");
    CloseSelf();
    GUIManager::instance->OpenGameUI(GUIPrefabName::UIMainLobby);
}

void UIGacha::OpenClaimObject(const GachaData& gachaData) {
    // Kept as a copy, because the reveal reads it only after both timers have run out.
    currentGachaData = gachaData;
    flowerEffect->SetActive(false);
    ParticleSystem::StopIn(glowEffect);
    openDelaySec = kPageTurnSeconds;
}

void UIGacha::OnFrame() {
    // Two countdowns in turn, where 0 means off. The else keeps the second from losing time in the
    // frame that ended the first. With frames of 0.25 s the page turns on the fourth, and the
    // prize follows two frames later, as 0.3 falls to 0.05 and then below 0.
    if (openDelaySec > 0 && (openDelaySec -= Clock::Delta()) <= 0) {
        openDelaySec = 0;
        openDelaySec2 = kRevealDelaySeconds;
        TurnToPrizePage();
    } else if (openDelaySec2 > 0 && (openDelaySec2 -= Clock::Delta()) <= 0) {
        openDelaySec2 = 0;
        OpenGachaObejct();
    }
}

void UIGacha::ClaimEnable() {
    const Ref<Object> button = GetPart("ClaimButton");
    button->SetActive(true);
    UIMotion::BounceIn(button);
}

void UIGacha::ShowWheelPage() {
    GetPart("WheelObject")->SetActive(true);
    GetPart("ClaimObject")->SetActive(false);
    tableEffect->SetActive(CanAffordSpin());
}

void UIGacha::TurnToPrizePage() {
    GUIManager::instance->CloseGameUI<UIMainScene>();
    GetPart("WheelObject")->SetActive(false);
    GetPart("ClaimObject")->SetActive(true);
    // Hides what the last prize left visible; the steps of the reveal switch these parts on again
    // one by one.
    for (const char* part :
         {"GachaStarSprite", "GachaTopSprite", "GachaShineSprite", "GachaValueLabel", "ClaimButton", "GachaObject"}) {
        GetPart(part)->SetActive(false);
    }
}

void UIGacha::OpenGachaObejct() {
    GUIManager::instance->CloseGameUI<UIConnect>();
    if (const auto tutorial = RunningTutorial()) tutorial->SetTutorialCollider(false, 0);
    PlaySound("success");
    flowerEffect->SetActive(true);
    ParticleSystem::PlayIn(flowerEffect);
    ParticleSystem::PlayIn(glowEffect);
    GetPart("GachaShineSprite")->SetActive(true);
    const Ref<Object> holder = GetPart("GachaObject");
    holder->SetActive(true);
    // The end of this pop starts the top clip, and with it the rest of the chain.
    TweenScale::Begin(holder, kPopSeconds, Vec3(1))
        .From(Vec3(0))
        .SetEase(Ease::OutBounce)
        .OnFinished({this, &UIGacha::OpenGachaTop});

    const bool coins = currentGachaData.Type == GachaData::GACHATYPE::COIN;
    coinObject->SetActive(coins);
    if (coins) ShowCoins();
    // A chest must be opened before it can be claimed, so its Revealed event offers the button.
    // The handler goes onto a chest made for this one spin, so handlers don't pile up from win to
    // win.
    if (currentGachaData.Type == GachaData::GACHATYPE::BOX && prizeBox) {
        prizeBox->Revealed.Add({this, &UIGacha::ClaimEnable});
        prizeBox->Appear(0, 1);
    }
}

void UIGacha::ShowCoins() {
    // Starts half a swing to one side: from 5 degrees, a turn of -10 ends at -5, and the coins
    // rock evenly about upright.
    coinObject->SetLocalAngle(kRockDegrees / 2);
    Tween::Spin(coinObject, -kRockDegrees, kRockSeconds).Easing(Ease::InOutSine).Yoyo();
    const Ref<Label> amount = GetLabel("GachaValueLabel");
    amount->SetActive(true);
    amount->SetText(fmt::format("+{}", currentGachaData.Reward));
    TweenScale::Begin(amount, kPopSeconds, Vec3(1))
        .From(Vec3(0))
        .SetEase(Ease::OutBounce)
        .SetDelay(kAmountDelaySeconds);
}

void UIGacha::OpenGachaTop() {
    PlayClip("GachaTopSprite");
}

void UIGacha::OpenGachaStar() {
    PlayClip("GachaStarSprite");
}

void UIGacha::OpenClaimButton() {
    // Coins can be claimed as soon as the clips are over. For a chest the button waits for
    // Revealed, however long the player takes to open it.
    if (currentGachaData.Type != GachaData::GACHATYPE::BOX) ClaimEnable();
}

void UIGacha::PlayClip(std::string_view spriteName) {
    const Ref<Object> sprite = GetPart(spriteName);
    sprite->SetActive(true);
    const auto player = sprite->GetComponent<ClipPlayer>();
    player->Play();
    // Or it would be drawn once in the pose that it ended in last time.
    player->Advance(0);
}
