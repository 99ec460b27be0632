/*
 * Draws the gold, cash and brain totals, which count towards a new value while their icons pop.
 * FlyReward sends icons to the bar, and each landing calls Update, which compares the total with
 * the number drawn. A currency's drawn number, flags and tweens sit in its Counter, and flying
 * icons in icons_. A tween can be killed from elsewhere before its completion callback has run, so
 * OnFrame looks for work whose tween is dead and finishes it.
 */
#include "screens/lobby/ui_main_scene.h"

#include "data/state/client_data_settings.h"
#include "engine/scene/schema.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/widget_tween.h"
#include "presentation/ui/gui_manager.h"
#include "screens/lobby/ui_tooltip_popup.h"

REGISTER_COMPONENT(UIMainScene);

namespace {

constexpr float kIconRestScale = 0.7f, kIconPopSeconds = 0.2f;
constexpr float kCountSeconds = 0.3f;
constexpr float kSpentSeconds = 1.5f, kSpentBumpScale = 1.2f;
constexpr float kFlyingScale = 0.8f;
constexpr float kStaggerSeconds = 0.05f, kFadeSeconds = 0.05f, kHopSeconds = 0.1f, kFlySeconds = 0.3f;

struct CurrencyParts {
    const char* label;
    const char* icon;
    int (*total)();
    const char* flyingPicture;
    int flyingCount;
};

constexpr Currency kCurrencies[] = {Currency::Gold, Currency::Cash, Currency::Brain};

// The enum's value is the index, so the rows must keep the enum's order. Totals are held as
// functions, to be called anew whenever the current value is needed.
const CurrencyParts& PartsOf(Currency currency) {
    static constexpr CurrencyParts kParts[] = {
        {"Gold", "GoldSprite", ClientDataSettings::TotalGold, "coin00000", 10},
        {"Cash", "CashSprite", ClientDataSettings::TotalCash, "jewel0000", 5},
        {"Brain", "BrainSprite", ClientDataSettings::TotalBrain, "brain", 3},
    };
    return kParts[static_cast<size_t>(currency)];
}

}  // namespace

Ref<UIMainScene> UIMainScene::Get() {
    return GUIManager::instance->GetGameUI<UIMainScene>();
}

void UIMainScene::Describe(Schema& schema) {
    DESCRIBE_METHOD(OnOptionClick);
    DESCRIBE_METHOD(OnShopClick);
    DESCRIBE_METHOD(OnFuelPopupClick);
}

void UIMainScene::Initialize() {
    for (const Currency currency : kCurrencies) {
        // Draws the total without counting, and records it as drawn, so that the next Update
        // counts only what has changed since.
        Show(currency, PartsOf(currency).total());
        GetPart(PartsOf(currency).icon)->SetLocalScale(kIconRestScale);
    }
    GetSprite("BrainConsume")->SetActive(false);
    GetSprite("Shop")->SetActive(false);
}

void UIMainScene::OnFrame() {
    MendCutOffTweens();
}

void UIMainScene::Update(Currency currency) {
    Counter& counter = CounterOf(currency);
    const Ref<Object> icon = GetPart(PartsOf(currency).icon);
    // Completing the old pop runs its callback, which clears popping. This has to happen before
    // the flag is set for the new pop, or the new pop would go unwatched.
    counter.pop.Complete();
    icon->SetLocalScale(1);
    counter.popping = true;
    counter.pop = Tween::Scale(icon, kIconRestScale, kIconPopSeconds).Easing(Ease::OutBack).OnComplete([&counter] {
        counter.popping = false;
    });

    // A running count keeps the goal it started with. When ten coins land 0.05 s apart, the first
    // starts a count of 0.3 s; those that land meanwhile only pop the icon, and so do later ones
    // if they find the total already drawn.
    if (counter.count.IsAlive()) return;
    const int total = PartsOf(currency).total();
    // Measured from the number on screen: with 120 drawn, a total of 150 gives 30 and counts up,
    // and one of 100 gives -20 and counts down.
    counter.offset = total - counter.drawn;
    if (counter.offset == 0) return;
    const bool rising = counter.offset > 0;
    counter.counting = true;
    counter.count = Tween::Value(
                        this, [&counter] { return counter.drawn; },
                        [this, currency](int value) { Show(currency, value); }, total, kCountSeconds)
                        .OnComplete([this, currency] { EndCount(currency); });
    // The handle is held until EndCount, so a rise doesn't start the sound while it is still held.
    if (currency == Currency::Gold && rising && !coinupSound) coinupSound = PlaySound("coinup_ingame");
    if (currency == Currency::Brain && !rising) ShowBrainsSpent();
}

void UIMainScene::FlyReward(Currency currency, const Template& rewardObject, const Object& from) {
    const CurrencyParts& parts = PartsOf(currency);
    const Ref<Object> root = GetWidgetTransform("RewardRoot");
    // Both ends are turned into the root's own space, because the icons are its children and move
    // in local coordinates.
    const Vec3 start = root->ToLocal(from.Position());
    const Vec3 target = root->ToLocal(GetSpriteTransform(parts.icon)->Position());
    for (int k = 0; k < parts.flyingCount; ++k) {
        const Ref<Object> icon = rewardObject.Instantiate(root);
        const Ref<Sprite> sprite = icon->GetComponent<Sprite>();
        sprite->SetSprite(parts.flyingPicture);
        sprite->SetNativeSize();
        // Icons still waiting for their turn lie unseen at the start; the fade begins with the
        // hop.
        sprite->SetAlpha(0);
        icon->SetLocalPosition(start);
        icon->SetLocalScale(kFlyingScale);
        // Odd and even icons hop to different sides and heights, which spreads the pile before it
        // flies off.
        const Vec3 hop = k % 2 ? Vec3(5, 25, 0) : Vec3(-5, 35, 0);
        // Icon k waits 0.05 * k seconds, hops for 0.1 and flies for 0.3. The first lands after 0.4
        // s, and the last of ten coins, with k = 9, after 0.45 + 0.4 = 0.85 s.
        const Tween flight = Tween::Sequence(icon)
                                 .Wait(kStaggerSeconds * k)
                                 .Then(Tween::LocalMove(icon, start + hop, kHopSeconds).Easing(Ease::OutExpo))
                                 .With(Tween::Fade(sprite, 1, kFadeSeconds))
                                 .Then(Tween::LocalMove(icon, target, kFlySeconds).Easing(Ease::OutSine))
                                 .OnComplete([this, icon, currency] {
                                     icon->Destroy();
                                     Update(currency);
                                 });
        // Keeps the flight's handle, by which MendCutOffTweens can tell that an icon will not
        // arrive by itself.
        icons_.push_back({icon, currency, flight});
    }
}

void UIMainScene::OnOptionClick() {
    if (Click()) GUIManager::instance->OpenGameUI(GUIPrefabName::UIOption);
}

void UIMainScene::OnShopClick() {
    if (!Click()) return;
    GUIManager::instance->CloseGameUI(GUIPrefabName::UISelectStage);
    GUIManager::instance->OpenGameUI(GUIPrefabName::UIMainShop);
}

void UIMainScene::OnFuelPopupClick() {
    if (Click()) GUIManager::instance->OpenGameUI(GUIPrefabName::UIFuelPopup);
}

void UIMainScene::Show(Currency currency, int value) {
    // Drawn and the label change together here, so a count that is cut off still leaves the number
    // that is on screen.
    CounterOf(currency).drawn = value;
    GetLabel(PartsOf(currency).label)->SetText(std::to_string(value));
}

void UIMainScene::EndCount(Currency currency) {
    // Reached from a finished count and from MendCutOffTweens alike, so the gold sound is let go
    // in both cases.
    CounterOf(currency).counting = false;
    if (currency == Currency::Gold) coinupSound.Release();
}

void UIMainScene::ShowBrainsSpent() {
    // In place of the pop, and about the same resting size as the other icons, which it would otherwise outgrow.
    Counter& counter = CounterOf(Currency::Brain);
    // The flag is cleared by hand along with the kill. Left set, it would make MendCutOffTweens
    // take the pop for one cut off and snap the icon to rest in the middle of this tween.
    counter.pop.Kill();
    counter.popping = false;
    // Shrinks from 1.2 * 0.7 = 0.84 to 0.7, where the pop would start at 1.
    TweenScale::Begin(GetSprite("BrainSprite"), kCountSeconds, Vec3(kIconRestScale, kIconRestScale, 1))
        .From({kSpentBumpScale * kIconRestScale, kSpentBumpScale * kIconRestScale, 1})
        .SetEase(Ease::OutQuad);
    const Ref<Sprite> marker = GetSprite("BrainConsume");
    marker->SetActive(true);
    // The marker sinks 50 units while it fades out. Both tweens name their start, so a second
    // spend begins at the top and fully visible again.
    TweenPosition::Begin(marker, kSpentSeconds, {8, -50, 0}).From({8, 0, 0});
    TweenAlpha::Begin(marker, kSpentSeconds, 0).From(1);
}

void UIMainScene::MendCutOffTweens() {
    for (const Currency currency : kCurrencies) {
        Counter& counter = CounterOf(currency);
        // The flag outlives its tween only if the count was killed. The total is read anew, so the
        // label also takes in a change made since the count began.
        if (counter.counting && !counter.count.IsAlive()) {
            EndCount(currency);
            Show(currency, PartsOf(currency).total());
        }
        if (counter.popping && !counter.pop.IsAlive()) {
            counter.popping = false;
            GetPart(PartsOf(currency).icon)->SetLocalScale(kIconRestScale);
        }
    }
    for (const FlyingIcon& icon : icons_) {
        // A landed icon has destroyed its object and called Update already, and is skipped here.
        // One cut off in flight gets both now. Update adds nothing to icons_, so the loop may call
        // it.
        if (!icon.object || icon.flight.IsAlive()) continue;
        icon.object->Destroy();
        Update(icon.currency);
    }
    // Drops landed and cut-off icons alike, once the loop above has dealt with them.
    std::erase_if(icons_, [](const FlyingIcon& icon) { return !icon.flight.IsAlive(); });
}

bool UIMainScene::Click() {
    PlaySound("button");
    // A purse's tooltip leaves the bar's buttons within reach; it has had its say once one is used.
    GUIManager::instance->CloseGameUI<UITooltipPopup>();
    // With collide set the click still sounds and closes the tooltip, but false tells the caller
    // to open nothing.
    return !collide;
}
