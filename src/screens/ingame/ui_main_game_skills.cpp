/*
 * Takes the batter's special skill and the three paid skills from a tap to their effect. The first
 * tap on a paid skill pauses the game and arms it in activeUse; a second tap cancels it, and
 * OnActiveSkillUse disarms it, charges for it and fires it. The debtor's skill keeps the pause
 * during a cut-in and takes effect when UpdateCutIn reaches its end. Prices come from the skill
 * table and grow with activeUseCount, so affordability, labels and payment all go through PriceOf.
 */
#include "data/state/client_data_settings.h"
#include "data/tables/active_skill_data_settings.h"
#include "data/tables/player_data_settings.h"
#include "data/tables/string_data_settings.h"
#include "engine/core/clock.h"
#include "engine/input/input.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/widget_tween.h"
#include "presentation/audio/sound_manager.h"
#include "presentation/ui/gui_manager.h"
#include "screens/ingame/ui_main_game.h"
#include "screens/startup/ui_tutorial.h"
#include "stagerun/active_skill_manager.h"
#include "stagerun/player_manager.h"
#include "stagerun/skill_manager.h"
#include "waves/block_object_component.h"
#include "waves/game_design_component.h"
#include "waves/monster_manager.h"

namespace {

constexpr int kTnt = 1, kSupply = 2, kDebtor = 3;

// Ties a paid skill to its slot in SkillManager, its row in the active skill table and the string
// that asks for confirmation.
struct PaidSkill {
    int slot;
    const char* row;
    int confirmText;
};
// Must stay in the order of kTnt, kSupply and kDebtor, because Paid looks entries up by number.
constexpr PaidSkill kSkills[] = {{SkillSlot::kTnt, "AirborneTNT", 3004},
                                 {SkillSlot::kParachute, "AirborneParachute", 3005},
                                 {SkillSlot::kDebtor, "DebtorTolm", 3006}};
// Caps the price at four times the table's value.
constexpr int kMostDoublings = 2;
/// Added to an armed skill's depths, it lifts them above the confirm panel.
constexpr int kArmedLift = 12;

constexpr const char* kTntDesign = "ActiveAirborneGameDesign";
constexpr float kTntY = 26, kTntZ = 10;

constexpr float kCutInDelaySeconds = 0.5f;
constexpr float kCutInSlideSeconds = 0.15f;
constexpr float kCutInSeconds = 1.5f;
constexpr float kCutInFrameSeconds = 0.05f;
constexpr float kDebtorY = -16;

// Takes 1 to 3. The 0 that stands for "none armed" must be ruled out before calling this.
const PaidSkill& Paid(int skill) {
    return kSkills[skill - 1];
}

bool IsSlotEnabled(int slot) {
    const EquipSkillData* skill = SkillManager::instance->Find(slot);
    return skill && skill->Enabled;
}

bool IsReady(int slot) {
    return IsSlotEnabled(slot) && SkillManager::instance->IsSlotActive(slot);
}

/// Whatever a paid skill needs besides its slot and its price.
bool HasWhatItDrops(int skill) {
    // Only the TNT depends on a design template. Without it the skill is shown as unavailable and
    // cannot be armed.
    return skill != kTnt || Template(std::string("DesignObject/") + kTntDesign);
}

// Goes back to whatever state preceded the pause, so it should be called only while that pause is
// the current state.
void Resume() {
    MainRoot::instance->OnActiveMainGameEventChanged(MainRoot::instance->PrevMainGameEventReason);
}

void ShowCooldown(int slot, Sprite& shade, Label& seconds) {
    // Leaves a missing or disabled slot's parts untouched, and makes the dereference below valid.
    if (!IsSlotEnabled(slot)) return;
    const EquipSkillData& skill = *SkillManager::instance->Find(slot);
    // With 5 of 20 seconds left the shade fills 0.25. A ready skill gets 0, so a shade that was
    // switched on at use can stay active without showing.
    shade.SetFillAmount(!skill.Active && skill.MaxCooldownSec > 0 ? skill.CurrentCooldownSec / skill.MaxCooldownSec
                                                                  : 0);
    seconds.SetActive(!skill.Active);
    seconds.SetText(std::to_string(RoundToInt(skill.CurrentCooldownSec)));
}

}  // namespace

void UIMainGame::SetUpSkills() {
    activeUse = {};
    // Cleared before the loop below, since PriceOf reads these counts and the labels must start at
    // the undoubled price.
    activeUseCount = {};
    ActiveLumo = false;
    EnableActiveWidget(0);
    GetPart("ActivePanel")->SetActive(false);

    const std::string& special = PlayerDataSettings::CurrentPlayer().SkillSpriteName;
    // Shrunk to nothing until SetSpecialSkillEnable lets it grow.
    GetPart("SpecialSkillButton")->SetLocalScale(0);
    GetSprite("SpecialSkillSprite")->SetSprite(InTutorial() ? "specialskill01_off" : special);
    GetSprite("SpecialCooldownSprite")->SetSprite(special + "_off");
    for (const char* part : {"SpecialSkillSprite", "SpecialCooldownSprite", "SpecialCooldownLabel"})
        GetPart(part)->SetActive(false);
    GetPart("SpecialCannotSprite")->SetActive(!IsSlotEnabled(SkillSlot::kSpecial));

    for (int skill = 1; skill <= kPaidSkills; ++skill) {
        // The slot, the price row and the dropped template must all be there; otherwise the button
        // is crossed out and its price hidden.
        const bool enabled = IsSlotEnabled(Paid(skill).slot) && PriceOf(skill) && HasWhatItDrops(skill);
        GetPart("ActiveSkill", skill)->SetLocalScale(1);
        GetPart("ActiveCooldownSprite", skill)->SetActive(false);
        GetPart("ActiveCooldownLabel", skill)->SetActive(false);
        GetPart("ActiveCannotSprite", skill)->SetActive(!enabled);
        GetPart("ActivePrice", skill)->SetActive(enabled && !InTutorial());
        GetLabel("ActivePriceLabel", skill)->SetText(std::to_string(PriceOf(skill).value_or(0)));
    }
    UpdateAffordability();
}

void UIMainGame::SetSpecialSkillEnable() {
    // The active sprite doubles as the "already revealed" mark, so repeated calls do not restart
    // the bounce.
    if (GetPart("SpecialSkillSprite")->IsActiveSelf()) return;
    GetPart("SpecialSkillSprite")->SetActive(true);
    TweenScale::Begin(GetPart("SpecialSkillButton"), 0.2f, Vec3(1)).SetEase(Ease::OutBounce).SetDelay(0.8f);
}

void UIMainGame::OnUseCarSirenActiveSkill() {
    if (MainRoot::CurrentGame() != GameReason::StartGame || !SkillManager::instance->Find(SkillSlot::kSpecial)) return;
    // Read once before the skill fires, so the sound matches the decision even if firing changes
    // the slot. A slot that exists but is not ready gives the failure sound; a missing one gives
    // none.
    const bool ready = IsReady(SkillSlot::kSpecial);
    if (ready) {
        ActiveSkillManager::instance->SetSirenActiveSkill();
        GetPart("SpecialCooldownSprite")->SetActive(true);
    }
    PlaySound(ready ? "skillbutton" : "skillbutton_fail");
}

void UIMainGame::UpdateSkillCooldowns() {
    ShowCooldown(SkillSlot::kSpecial, *GetSprite("SpecialCooldownSprite"), *GetLabel("SpecialCooldownLabel"));
    for (int skill = 1; skill <= kPaidSkills; ++skill) {
        ShowCooldown(Paid(skill).slot, *GetSprite("ActiveCooldownSprite", skill),
                     *GetLabel("ActiveCooldownLabel", skill));
    }
}

std::optional<int> UIMainGame::PriceOf(int skill) const {
    const ActiveSkillData* row = ActiveSkillDataSettings::instance->DicActiveSkillData.Find(Paid(skill).row);
    if (!row) return {};
    // Each doubling shifts the price by one bit: 100 becomes 200 after one use and 400 after two.
    return row->ConsumePrice << activeUseCount[skill - 1];
}

bool UIMainGame::CanAfford(int skill) const {
    const std::optional<int> price = PriceOf(skill);
    // The debtor is paid in cash, the others in gold. A price equal to the balance is affordable,
    // and a skill without a row never is.
    return price && *price <= (skill == kDebtor ? ClientDataSettings::TotalCash() : ClientDataSettings::TotalGold());
}

void UIMainGame::UpdateAffordability() {
    for (int skill = 1; skill <= kPaidSkills; ++skill) {
        const Ref<Sprite> icon = GetSprite("ActiveSkillSprite", skill);
        const std::string picture =
            fmt::format("activeskill_0{}_{}", skill, !InTutorial() && CanAfford(skill) ? "on" : "off");
        // Compares names first, so the sprite is set only when affordability has changed.
        if (icon->SpriteName() != picture) icon->SetSprite(picture);
    }
}

void UIMainGame::TapPaidSkill(int skill) {
    if (InTutorial()) return;
    // Cancelling comes before the StartGame check, because arming has paused the game and that
    // check would turn the second tap away. It also stops another skill from being armed in the
    // meantime.
    if (activeUse[skill - 1]) {
        Resume();
        PlaySound("skillbutton_fail");
        EnableActiveWidget(0);
        return;
    }
    if (MainRoot::CurrentGame() != GameReason::StartGame || !SkillManager::instance->Find(Paid(skill).slot)) return;
    if (!IsReady(Paid(skill).slot) || !HasWhatItDrops(skill)) {
        PlaySound("skillbutton_fail");
    } else if (CanAfford(skill)) {
        MainRoot::instance->OnActiveMainGameEventChanged(GameReason::PauseGame);
        EnableActiveWidget(skill);
        PlaySound("skillbutton");
    }
}

// Marks at most one skill as armed and matches the confirm panel to it. Pausing and resuming are
// left to the callers.
void UIMainGame::EnableActiveWidget(int activeNum) {
    for (int skill = 1; skill <= kPaidSkills; ++skill) activeUse[skill - 1] = skill == activeNum;
    GetPart("ActiveWidget")->SetActive(activeNum > 0);
    if (activeNum > 0)
        GetLabel("ActiveLabel")->SetText(StringDataSettings::instance->GetString(Paid(activeNum).confirmText));
    for (int skill = 1; skill <= kPaidSkills; ++skill) {
        // The button's parts take their depth from it.
        GetWidget("ActiveSkill", skill)->SetDepth(skill == activeNum ? kArmedLift : 0);
    }
}

int UIMainGame::ArmedSkill() const {
    const auto armed = std::ranges::find(activeUse, true);
    // Turns the array index into a skill number: {false, true, false} gives 2.
    return armed == activeUse.end() ? 0 : static_cast<int>(armed - activeUse.begin()) + 1;
}

void UIMainGame::OnActiveSkillUse() {
    // Must be read before the next line clears it.
    const int skill = ArmedSkill();
    EnableActiveWidget(0);
    if (skill == 0) return;
    // The debtor's cut-in plays over the paused game, so UpdateCutIn resumes it at the end
    // instead.
    if (skill != kDebtor) Resume();
    PayFor(skill);
    GetPart("ActiveCooldownSprite", skill)->SetActive(true);
    if (skill == kTnt) SpawnActiveTNT(WorldUnder({UIRoot::FromWindow(Input::PointerPosition()), 0}));
    if (skill == kSupply) ActiveSkillManager::instance->SetActiveParachuteSkill();
    if (skill == kDebtor) StartCutIn();
}

// Expects a skill whose price exists, which TapPaidSkill ensures through CanAfford before arming.
// The charge comes before the doubling: at a base of 100 the payments run 100, 200, 400, 400, and
// the label shows the next one.
void UIMainGame::PayFor(int skill) {
    if (skill == kDebtor) {
        ClientDataSettings::SetTotalCash(ClientDataSettings::TotalCash() - *PriceOf(skill));
        UpdateCash();
    } else {
        ClientDataSettings::SetTotalGold(ClientDataSettings::TotalGold() - *PriceOf(skill));
        UpdateGold();
    }
    int& doublings = activeUseCount[skill - 1];
    doublings = std::min(doublings + 1, kMostDoublings);
    GetLabel("ActivePriceLabel", skill)->SetText(std::to_string(*PriceOf(skill)));
}

Ref<BlockObjectComponent> UIMainGame::SpawnActiveTNT(Vec3 pos) {
    if (!SkillManager::instance->IsSlotActive(SkillSlot::kTnt)) return {};
    // Keeps the drop from landing too far left of the camera. If that limit is 40, a tap at 35
    // drops at 40 and one at 55 stays at 55. Only the x of the position is used.
    const float x = std::max(pos.x, GamePlaySystem::instance->TargetCameraPosition() - GamePlaySystem::kZoneOffset);
    const Ref<GameDesignComponent> drop = MonsterManager::instance->AddDesign(kTntDesign, {x, kTntY, kTntZ});
    if (!drop) return {};
    return drop->GetObject()->GetComponentInChildren<BlockObjectComponent>();
}

void UIMainGame::StartCutIn() {
    GetPart("ActivePanel")->SetActive(true);
    GetPart("ActiveLumoEffect")->SetActive(false);
    TweenAlpha::Begin(GetPart("ActiveBlack"), 0.3f, 1).From(0).SetEase(Ease::OutExpo);
    const auto slide = [&](std::string_view part, Vec3 from, Vec3 to) -> TweenPosition& {
        return TweenPosition::Begin(GetPart(part), kCutInSlideSeconds, to)
            .From(from)
            .SetEase(Ease::OutExpo)
            .SetDelay(kCutInDelaySeconds);
    };
    // The band covers the screen, so it starts its own width to the left, wherever the screen's edge lies.
    slide("ActiveBG", {-UIRoot::kWidth * GetPart("ActiveBG")->LocalScale().x, 0, 0}, Vec3(0));
    // The band and the debtor share delay and duration and arrive together; the end of this slide
    // is what starts the timed part.
    slide("ActiveLumo", {-1000, kDebtorY, 0}, {-140, kDebtorY, 0}).OnFinished({this, &UIMainGame::ActiveLumoStart});
    for (const char* part : {"ActiveLumoBalloon", "ActiveLumoMessage"}) GetPart(part)->SetLocalScale(0);
    SoundManager::instance->PlaySound("lumo_dir", false, 0.1f);
}

void UIMainGame::ActiveLumoStart() {
    // From here on UpdateCutIn does its work; during the slide it returns at once.
    ActiveLumo = true;
    ActiveLumoDelaySec = kCutInSeconds;
    GetPart("ActiveLumoEffect")->SetActive(true);
    TweenPosition::Begin(GetPart("ActiveLumo"), kCutInSeconds, {140, kDebtorY, 0}).SetEase(Ease::OutQuad);
    TweenScale::Begin(GetPart("ActiveLumoBalloon"), 0.15f, Vec3(1)).SetEase(Ease::OutBack).SetDelay(0.3f);
    TweenScale::Begin(GetPart("ActiveLumoMessage"), 0.15f, Vec3(1)).SetEase(Ease::OutBack).SetDelay(0.5f);
}

void UIMainGame::UpdateCutIn() {
    if (!ActiveLumo) return;
    if ((ActiveLumoAniDelaySec += Clock::Delta()) > kCutInFrameSeconds) {
        ActiveLumoAniDelaySec = 0;
        // The count alternates 1, 2, 1, 2, which picks the picture and makes the shine flicker
        // between scale 0.5 and 1.
        const int frame = ActiveLumoAniCount = ActiveLumoAniCount % 2 + 1;
        GetSprite("ActiveBG")->SetSprite(fmt::format("lumo_bg0{}", frame));
        GetSprite("ActiveLumo")->SetSprite(fmt::format("lumo0{}", frame));
        GetSprite("ActiveLumoEffect")->SetSprite(fmt::format("lumo_effectline_0{}", frame));
        GetPart("ActiveLumoShine")->SetLocalScale(frame * 0.5f);
    }
    if ((ActiveLumoDelaySec -= Clock::Delta()) > 0) return;
    // Cleared first so that the ending runs once per cut-in.
    ActiveLumo = false;
    GetPart("ActivePanel")->SetActive(false);
    // The tutorial can start the cut-in without pausing, hence the check. The game resumes before
    // the skill takes effect.
    if (MainRoot::IsPaused()) Resume();
    ActiveSkillManager::instance->SetDebtorActiveSkill();
}

// TapPaidSkill ignores taps in the tutorial, so the skills are shown from here, without a price or
// a readiness check. The ball and swing steps also take off the grey that SetUpControls gave their
// sprites.
void UIMainGame::TutorialEnable() {
    using enum UITutorial::TutorialScene;
    switch (GUIManager::instance->GetGameUI<UITutorial>()->eTutorialScene) {
        case TUTORIAL_BALL: GetSprite("BaseballSprite1")->SetColor({}); break;
        case TUTORIAL_SWING:
            GetSprite("SwingButtonSprite")->SetColor({});
            PlayerManager::instance->OnSwingTrigger();
            break;
        // Shows just the cooldown shade; no TNT is dropped here.
        case TUTORIAL_TNT_USE: GetPart("ActiveCooldownSprite", kTnt)->SetActive(true); break;
        case TUTORIAL_SUPPLY_USE:
            GetPart("ActiveCooldownSprite", kSupply)->SetActive(true);
            ActiveSkillManager::instance->SetActiveParachuteSkill();
            break;
        case TUTORIAL_LUMO_USE:
            GetPart("ActiveCooldownSprite", kDebtor)->SetActive(true);
            StartCutIn();
            break;
        default: break;
    }
}
