#include "screens/ingame/treasure_box.h"

#include "data/state/client_data_settings.h"
#include "data/tables/player_data_settings.h"
#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/schema.h"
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
constexpr float kLidSeconds = 0.65f;
constexpr float kPopOutSeconds = 0.3f;
constexpr float kPreviewScale = 48;
constexpr float kPreviewExtraTurn = 30;

/// The bats of that grade, or of the nearest one that has any, the lower first.
std::vector<BatData*> BatsNear(ItemGrade grade) {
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

Ref<TreasureBox> TreasureBox::Create(Object* parent, int type, bool isGold) {
    return Create(Template(type == kGolden ? "GUI/Chest/Golden" : "GUI/Chest/Silver"), parent, type, isGold);
}

Ref<TreasureBox> TreasureBox::Create(const Template& box, Object* parent, int type, bool isGold) {
    const Ref<Object> object = box.Instantiate(parent);
    if (!object) return {};
    const Ref<TreasureBox> chest = object->GetComponent<TreasureBox>();
    chest->Set(type, isGold);
    return chest;
}

ItemGrade TreasureBox::GradeOf(int type, int draw) {
    if (type != kSilver && type != kGolden) return ItemGrade::COMMON;
    return static_cast<ItemGrade>(std::ranges::count_if(kGradeLimits[type], [&](int limit) { return draw < limit; }));
}

void TreasureBox::Describe(Schema& schema) {
    DESCRIBE_FIELDS(BoxAnimator, boxParticle, openParticle, GoldRoot, BatRoot, batAnimCurve, batParticle,
                    batLevelUpParticle);
    DESCRIBE_METHOD(OnOpenClick);
}

void TreasureBox::Set(int type, bool isGold) {
    const int draw = Random::Range(0, kDraws);
    currentBatData = nullptr;
    if (type == kSilver && isGold && Random::Range(0, kDraws) >= kLeastGoldDraw) {
        const int amount = Random::Range(kLeastGold, kMostGold + 1);
        GetLabel("GoldLabel")->SetText(fmt::format("+{}", amount));
        ClientDataSettings::instance->AddGold(amount);
    } else {
        GrantBat(GradeOf(type, draw));
    }

    for (Object* part : {BoxAnimator->GetObject(), BatRoot, GoldRoot, GetPart("GoldLabel"), GetPart("NewSprite")})
        part->SetActive(false);
    arrows_.Hide();
    GetWidget("TreasureInfo")->SetAlpha(0);
    SetTouchable("TapArea", false);
}

void TreasureBox::GrantBat(ItemGrade grade) {
    BatData& bat = *Random::Pick(BatsNear(grade));
    currentBatData = &bat;
    const int level = bat.CurrentSkillLevel();
    if (!std::exchange(bat.Locked, false) && level >= static_cast<int>(bat.DicSkillParameters.size())) {
        ClientDataSettings::instance->AddGold(bat.Price);
    } else {
        bat.Owned() ? bat.SetCurrentSkillLevel(level + 1) : bat.SetOwned(1);
        if (const auto shop = GUIManager::instance->GetGameUI<UIMainShop>()) shop->batNew = true;
    }
    ClientDataSettings::SerializeJsonDataCommit();

    batParticle->SetStartColor(kGlowColors[static_cast<int>(bat.Grade)]);
    GetLabel("NameLabel")->SetText(bat.Name);
    GetLabel("GradeLabel")->SetText(InGradeColor(bat.Grade, fmt::format("[{}]", ToString(bat.Grade))));
    GetLabel("LevelLabel")->SetText(std::to_string(bat.CurrentSkillLevel()));
    BatObject = bat.lobbyBatObject.Instantiate(BatRoot);
    if (!BatObject) return;
    BatObject->SetLocalScale(kPreviewScale);
    // Turned further than in the shop, so that it rocks about the upright.
    BatObject->SetLocalEuler(bat.UIRot + Vec3(0, 0, kPreviewExtraTurn));
}

void TreasureBox::Appear(int num, int count) {
    GetObject()->SetLocalXY({kSpacing * (num - (count - 1) / 2.0f), kRowY});
    StartRoutine(DropIn(kStaggerSeconds * num));
}

Routine TreasureBox::DropIn(float delay) {
    co_await Seconds(delay);
    BoxAnimator->SetActive(true);
    PlaySound("box_jump");
    co_await Seconds(kSparkleSeconds);
    boxParticle->SetActive(true);
    co_await Seconds(kDropSeconds - kSparkleSeconds);
    SetTouchable("TapArea", true);
    PlaySound("box_appear");
}

void TreasureBox::OnOpenClick() {
    boxParticle->SetActive(false);
    SetTouchable("TapArea", false);
    StartRoutine(Open());
}

Routine TreasureBox::Open() {
    BoxAnimator->SetTrigger("Open");
    co_await Seconds(kLidSeconds);
    PlaySound("success");
    openParticle->SetActive(true);
    co_await Seconds(0.05f);
    const Ref<Object> prize = currentBatData ? BatRoot : GoldRoot;
    prize->SetActive(true);
    TweenScale::Begin(prize, kPopOutSeconds, Vec3(1)).From(Vec3(0.05f)).SetEase(batAnimCurve);
    co_await Seconds(kPopOutSeconds);

    TweenAlpha::Begin(BoxAnimator, 0.2f, 0);
    const bool levelled = currentBatData && currentBatData->CurrentSkillLevel() >= 2;
    GetPart("GoldLabel")->SetActive(!currentBatData);
    GetWidget("TreasureInfo")->SetAlpha(currentBatData ? 1 : 0);
    GetPart("NewSprite")->SetActive(currentBatData && !levelled);
    if (BatObject) TweenRotation::Begin(BatObject, 2, BatObject->LocalAngle() - 60).SetEase(Ease::InOutSine).PingPong();
    Revealed();

    if (!levelled) co_return;
    co_await Seconds(0.5f);
    arrows_.Start();
    batLevelUpParticle->SetActive(true);
}
