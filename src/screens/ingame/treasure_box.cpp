/*
 * Draws a chest's prize, credits it and then stages the reveal. Set settles the prize when the
 * chest is created, so the routines only show a result that already counts. Appear starts DropIn,
 * which ends by making the chest tappable; the tap starts Open, which leads to ResultTreasure and,
 * for a bat of level 2 or more, to ShowLevelUp. DropIn and Open each run one timer down through
 * several marks, so their steps stay in order on one clock.
 */
#include "screens/ingame/treasure_box.h"

#include "data/state/client_data_settings.h"
#include "data/tables/player_data_settings.h"
#include "engine/animation/animator.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/schema.h"
#include "engine/tween/tween.h"
#include "engine/ui/label.h"
#include "engine/ui/widget_tween.h"
#include "presentation/ui/gui_manager.h"
#include "screens/lobby/ui_main_shop.h"

REGISTER_COMPONENT(TreasureBox);

namespace {

constexpr int kDraws = 1000;
constexpr int kGrades = 5;
/// By chest kind: a draw below these gives a legendary, epic, rare or uncommon bat.
constexpr int kGradeLimits[][kGrades - 1] = {{1, 9, 30, 60}, {10, 50, 500, kDraws}};
// Draws from 400 up give gold, which is 600 of the 1000.
constexpr int kLeastGoldDraw = 400;
constexpr int kLeastGold = 50, kMostGold = 199;
constexpr Color kGlowColors[kGrades] = {Color::Hex(0x323232), Color::Hex(0x009600), Color::Hex(0x005aff),
                                        Color::Hex(0x8700ff), Color::Hex(0xff3c00)};

constexpr float kSpacing = 350;
constexpr float kRowY = -50;
constexpr float kStaggerSeconds = 0.15f;
/// From the start of its drop: when the chest begins to sparkle, and when it may be tapped.
constexpr float kSparkleSeconds = 0.1f;
constexpr float kDropSeconds = 0.5f;
/// From the tap: when the lid is told to open; then, from the lid's start, when it bursts open, and when the whole
/// opening is over. The prize pops out over the opening's last part.
constexpr float kTapSeconds = 0.01f;
constexpr float kLidSeconds = 0.65f;
constexpr float kOpeningSeconds = 1;
constexpr float kPopOutSeconds = 0.3f;
constexpr float kClosedScale = 0.05f;
constexpr float kFadeSeconds = 0.2f;
constexpr float kCoinSettleSeconds = 1.7f, kCoinRockSeconds = 1;
/// Where the coins rock to and back, in degrees about x, y and z.
constexpr Vec3 kCoinRock{-90, -20, 0};
constexpr float kLevelUpWaitSeconds = 0.5f;
constexpr float kPreviewScale = 48;
constexpr float kPreviewExtraTurn = 30;
/// The bat's place in its holder, in UI units.
constexpr Vec3 kPreviewOffset{-60, 0, 0};

/// The bats of that grade, or of the nearest one that has any, the lower first.
std::vector<BatData*> BatsNear(ItemGrade grade) {
    // Asked for grade 2, this tries 2, 1, 3, 0 and 4 in turn and stops at the first that has bats.
    // At distance 0 both candidates are the same grade, so an empty one is merely searched twice.
    // The pointers lead into the bat table itself, so changes made through them reach the player's
    // data.
    std::vector<BatData*> bats;
    for (int distance = 0; distance < kGrades; ++distance) {
        for (int wanted : {static_cast<int>(grade) - distance, static_cast<int>(grade) + distance}) {
            for (auto& [id, bat] : PlayerDataSettings::instance->DicBatData) {
                if (static_cast<int>(bat.Grade) == wanted) bats.push_back(&bat);
            }
            if (!bats.empty()) return bats;
        }
    }
    return bats;
}

}  // namespace

Ref<TreasureBox> TreasureBox::Create(const std::vector<Template>& templates, Object* parent, int type, bool isGold) {
    // Any type but kGolden gets the silver template, while Set still receives the type unchanged.
    const size_t kind = type == kGolden ? kGolden : kSilver;
    if (kind >= templates.size()) {
        Log::Error("No chest template of kind {}", kind);
        return {};
    }
    return Create(templates[kind], parent, type, isGold);
}

Ref<TreasureBox> TreasureBox::Create(const Template& box, Object* parent, int type, bool isGold) {
    const Ref<Object> object = box.Instantiate(parent);
    // Without an object Set is not reached, so no prize is drawn or credited.
    if (!object) return {};
    const Ref<TreasureBox> chest = object->GetComponent<TreasureBox>();
    chest->Set(type, isGold);
    return chest;
}

// The grade is the number of limits above the draw. In the first row a draw of 5 is below 9, 30
// and 60, which gives 3, and a draw of 60 or more gives 0. The second row ends in kDraws, so its
// draws give at least 1.
ItemGrade TreasureBox::GradeOf(int type, int draw) {
    if (type != kSilver && type != kGolden) return ItemGrade::COMMON;
    return static_cast<ItemGrade>(std::ranges::count_if(kGradeLimits[type], [&](int limit) { return draw < limit; }));
}

void TreasureBox::Describe(Schema& schema) {
    DESCRIBE_FIELDS(BoxAnimator, BoxRenderer, boxParticle, openParticle, GoldRoot, GoldObject, BatRoot, batAnimCurve,
                    batParticle, batLevelUpParticle);
    DESCRIBE_METHOD(OnOpenClick);
}

void TreasureBox::Set(int type, bool isGold) {
    boxType = type;
    // This draw decides the bat's grade only; whether a silver chest holds gold is drawn
    // separately.
    const int draw = Random::Range(0, kDraws);
    currentBatData = nullptr;
    gold = boxType == kSilver && isGold && Random::Range(0, kDraws) >= kLeastGoldDraw;
    if (gold) {
        // The range leaves out its upper end, so the + 1 makes 199 possible.
        const int amount = Random::Range(kLeastGold, kMostGold + 1);
        GetLabel("GoldLabel")->SetText(fmt::format("+{}", amount));
        ClientDataSettings::instance->AddGold(amount);
    } else {
        GrantBat(GradeOf(boxType, draw));
    }

    // Open puts the bat back here just before it pops out.
    startPos = BatRoot->LocalPosition();
    BatRoot->SetLocalScale(kClosedScale);
    for (Object* part : {BoxAnimator->GetObject(), BatRoot, GoldRoot, GetPart("GoldLabel"), GetPart("NewSprite")})
        part->SetActive(false);
    arrows_.Hide();
    GetWidget("TreasureInfo")->SetAlpha(0);
    SetTouchable("TapArea", false);
}

void TreasureBox::GrantBat(ItemGrade grade) {
    // The table must hold at least one bat, or there is nothing to pick from.
    BatData& bat = *Random::Pick(BatsNear(grade));
    currentBatData = &bat;
    const int level = bat.CurrentSkillLevel();
    // A bat that was locked is unlocked and goes to the other branch. One that was already
    // unlocked and has reached its last level is paid out as gold: with 5 parameter entries, level
    // 5 pays the price, while an owned bat at level 4 rises to 5.
    if (!std::exchange(bat.Locked, false) && level >= static_cast<int>(bat.DicSkillParameters.size())) {
        ClientDataSettings::instance->AddGold(bat.Price);
    } else {
        // The first copy makes the bat owned; later ones raise its level.
        bat.Owned() ? bat.SetCurrentSkillLevel(level + 1) : bat.SetOwned(1);
        if (const auto shop = GUIManager::instance->GetGameUI<UIMainShop>()) shop->batNew = true;
    }
    // Committed before anything is revealed, so that quitting during the animation doesn't lose
    // the bat.
    ClientDataSettings::SerializeJsonDataCommit();

    batParticle->SetStartColor(kGlowColors[static_cast<int>(bat.Grade)]);
    GetLabel("NameLabel")->SetText(bat.Name);
    GetLabel("GradeLabel")->SetText(InGradeColor(bat.Grade, fmt::format("[{}]", ToString(bat.Grade))));
    GetLabel("LevelLabel")->SetText(std::to_string(bat.CurrentSkillLevel()));
    BatObject = bat.lobbyBatObject.Instantiate(BatRoot);
    // The labels are filled by now, so a bat without a preview still shows its name, grade and
    // level.
    if (!BatObject) return;
    BatObject->SetLocalPosition(kPreviewOffset);
    BatObject->SetLocalScale(kPreviewScale);
    // Turned further than in the shop, so that it rocks about the upright.
    BatObject->SetLocalEuler(bat.UIRot + Vec3(0, 0, kPreviewExtraTurn));
}

void TreasureBox::Appear(int num, int count) {
    // Centres the row on x = 0: three chests stand at -350, 0 and 350, and a single one at 0.
    targetAppear = {kSpacing * num - kSpacing / 2 * count + kSpacing / 2, kRowY, 0};
    GetObject()->SetLocalPosition(targetAppear);
    // DropIn first waits until only kDropSeconds remain, so chest 2, with 0.8 s in all, holds back
    // for 0.3 s and then drops for 0.5 s.
    appearDelay = kDropSeconds + kStaggerSeconds * num;
    StartRoutine(DropIn());
}

void TreasureBox::OnFrame() {
    if (batLevelUp && batLevelUpDelay <= 0) arrows_.Update();
}

Routine TreasureBox::DropIn() {
    co_await CountDown(&appearDelay, kDropSeconds);
    BoxAnimator->SetActive(true);
    PlaySound("box_jump");
    // Stops with 0.4 s remaining, which is 0.1 s into the drop.
    co_await CountDown(&appearDelay, kDropSeconds - kSparkleSeconds);
    boxParticle->SetActive(true);
    co_await CountDown(&appearDelay);
    appearDelay = 0;
    SetTouchable("TapArea", true);
    GetPart("TapHint")->SetActive(true);
    PlaySound("box_appear");
}

void TreasureBox::OnOpenClick() {
    boxParticle->SetActive(false);
    // The tap area closes at once, so a second tap can't start another opening.
    SetTouchable("TapArea", false);
    GetPart("TapHint")->SetActive(false);
    timeOpen = kTapSeconds;
    StartRoutine(Open());
}

Routine TreasureBox::Open() {
    // The countdown is shorter than a frame, and the tap's own frame counts.
    if ((timeOpen -= Clock::Delta()) > 0) co_await CountDown(&timeOpen);
    timeOpen = 0;
    BoxAnimator->SetTrigger("Open");
    openBoxDelay = kOpeningSeconds;
    // Waits until 0.35 s remain, 0.65 s after the lid starts. The next wait ends with 0.3 s
    // remaining, just the time the prize needs to grow to full size.
    co_await CountDown(&openBoxDelay, kOpeningSeconds - kLidSeconds);
    openCount = 1;
    PlaySound("success");
    openParticle->SetActive(true);
    co_await CountDown(&openBoxDelay, kPopOutSeconds);
    openCount = 2;
    const Ref<Object> prize = gold ? GoldRoot : BatRoot;
    if (!gold) BatRoot->SetLocalPosition(startPos);
    prize->SetActive(true);
    TweenScale::Begin(prize, kPopOutSeconds, Vec3(1)).From(Vec3(kClosedScale)).SetEase(batAnimCurve);
    // Started on its own: the coins settle for 1.7 s, and awaiting them here would hold the result
    // back.
    if (gold) StartRoutine(RockCoins());
    co_await CountDown(&openBoxDelay);
    openBoxDelay = 0;
    ResultTreasure();
    if (!batLevelUp) co_return;
    co_await CountDown(&batLevelUpDelay);
    batLevelUpDelay = 0;
    ShowLevelUp();
}

Routine TreasureBox::RockCoins() {
    goldAppearDelay = kCoinSettleSeconds;
    co_await CountDown(&goldAppearDelay);
    goldAppearDelay = 0;
    // The coins stop their settling and rock on their own.
    for (Animator* animator : GoldRoot->GetComponentsInChildren<Animator>(Search::All)) animator->SetEnabled(false);
    Tween::Rotate(GoldObject, kCoinRock, kCoinRockSeconds).Easing(Ease::InOutSine).Yoyo();
}

void TreasureBox::ResultTreasure() {
    for (const Ref<Object>& picture : BoxRenderer) TweenAlpha::Begin(picture, kFadeSeconds, 0);
    // A bat still at level 1 is announced as new; from level 2 on it gets the level-up show
    // instead.
    const bool levelled = currentBatData && currentBatData->CurrentSkillLevel() >= 2;
    GetPart("GoldLabel")->SetActive(gold);
    GetWidget("TreasureInfo")->SetAlpha(currentBatData ? 1 : 0);
    GetPart("NewSprite")->SetActive(currentBatData && !levelled);
    // GrantBat turned the bat 30 degrees past its usual pose, so swinging back by 60 ends 30
    // degrees on the other side.
    if (BatObject) TweenRotation::Begin(BatObject, 2, BatObject->LocalAngle() - 60).SetEase(Ease::InOutSine).PingPong();
    if (levelled) {
        batLevelUp = true;
        batLevelUpDelay = kLevelUpWaitSeconds;
    }
    // Comes last, when the labels and the level-up flag already have their final values.
    Revealed();
}

void TreasureBox::ShowLevelUp() {
    arrows_.Start();
    batLevelUpParticle->SetActive(true);
}
