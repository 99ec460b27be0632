/*
 * Runs the HUD's ball buttons, swing button and automatic-throw switch. Taps, number keys, held
 * buttons and the reserved slot all end in Pitch, which checks the game state, the lock, the pet
 * and the slot before it asks PetManager for a throw. UpdateControls repeats the held and reserved
 * requests on each call, so one that is refused now can succeed later. PitchingUpdate redraws
 * counts and cooldowns from SkillManager's slots.
 */
#include "data/state/client_data_settings.h"
#include "data/tables/baseball_data_settings.h"
#include "engine/core/parse.h"
#include "engine/input/input.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/widget_tween.h"
#include "screens/ingame/ui_main_game.h"
#include "screens/startup/ui_tutorial.h"
#include "services/preferences/preferences.h"
#include "services/services.h"
#include "stagerun/baseball_manager.h"
#include "stagerun/pet_controller.h"
#include "stagerun/pet_manager.h"
#include "stagerun/player_manager.h"
#include "stagerun/skill_manager.h"

namespace {

constexpr int kBallButtons = 5;
// Key i stands for button i + 1. The fifth button has no key.
constexpr Key kBallKeys[] = {Key::Digit1, Key::Digit2, Key::Digit3, Key::Digit4};
constexpr const char* kAutoThrowKey = "AutoThrow";
constexpr float kPressedScale = 0.8f;
constexpr float kPressSeconds = 0.15f;
constexpr float kReserveY = 77;
/// During a pause, only what has been raised above this depth reacts.
constexpr int kHighestPausedDepth = 9;

// Buttons count from 1, so with a PlayerSlotCount of 3 the buttons 4 and 5 are locked.
bool IsLocked(int button) {
    return button > ClientDataSettings::instance->PlayerSlotCount;
}

bool HasOwnBall(int button) {
    const EquipSkillData* own = SkillManager::instance->Find(button);
    return own && own->Enabled;
}

/// The slot that a ball button stands for: its own, or else a supply's.
int SlotOf(int button) {
    return HasOwnBall(button) ? button : button + SkillSlot::kSupplyOffset;
}

/// It is in its throw; pitching by itself, it also waits for the release of the ball that it was last asked for.
bool IsPetBusy(bool byItself) {
    const PetController* pet = PetManager::instance->CurrentPetController();
    // Having no pet counts as busy, so callers need no null check of their own.
    return !pet || pet->PetThrowEnabled() || (byItself && pet->throwDelay);
}

bool IsBallButton(const Object& button) {
    // The name must be "Button" plus exactly one character: "Button3" passes, "Button12" and
    // "ButtonLeft" do not.
    return button.Name().starts_with("Button") && button.Name().size() == std::string_view("Button1").size();
}

}  // namespace

bool UIMainGame::autoThrow() {
    return Services::Prefs().GetInt(kAutoThrowKey) == 1;
}

void UIMainGame::SetUpControls() {
    buttonPress = false;
    buttonPressSlot = 0;
    ShowAutoThrow();
    GetPart("AutoButtonSprite")->SetActive(false);
    GetPart("ReserveSprite")->SetActive(false);
    // Puts the swing button back to its resting picture, in case it was left pressed.
    OnSwingRelease();
    for (const char* control : {"BaseballSprite1", "SwingButtonSprite"}) {
        GetSprite(control)->SetColor(InTutorial() ? kTutorialGrey : Color());
    }
    SetEquipBaseballState();
}

void UIMainGame::ShowAutoThrow() {
    const bool on = autoThrow();
    GetSprite("AutoButtonSprite")->SetSprite(on ? "auto02" : "auto01");
    GetSprite("AutoButtonSprite")->SetAlpha(on ? 1 : 0.8f);
    GetPart("AutoSpinSprite1")->SetActive(on);
}

void UIMainGame::OnAutoClick() {
    if (MainRoot::IsPaused()) return;
    PlaySound("button");
    Services::Prefs().SetInt(kAutoThrowKey, !autoThrow());
    ShowAutoThrow();
}

void UIMainGame::SetEquipBaseballState() {
    for (int button = 1; button <= kBallButtons; ++button) {
        // A locked button gets no slot and therefore no ball, which hides its picture and its
        // amount below.
        const EquipSkillData* slot = IsLocked(button) ? nullptr : SkillManager::instance->Find(SlotOf(button));
        const BaseballData* ball =
            slot ? BaseballDataSettings::instance->DicBaseballData.Find(slot->BaseballTypeName) : nullptr;
        GetPart("Button", button)->SetLocalScale(1);
        GetPart("CannotSprite", button)->SetActive(IsLocked(button));
        GetPart("CooldownLabel", button)->SetActive(false);
        GetSprite("CooldownSprite", button)->SetFillAmount(0);
        GetPart("BaseballSprite", button)->SetActive(ball);
        // A count of -1 shows no number. A ball is found only through a slot, so the slot can be
        // read whenever the ball is set.
        GetPart("AmountLabel", button)->SetActive(ball && slot->CurrentCount != -1);
        if (!ball) continue;
        GetSprite("BaseballSprite", button)->SetSprite(ball->SpriteName);
        GetLabel("AmountLabel", button)->SetText(std::to_string(slot->CurrentCount));
    }
}

void UIMainGame::UpdateBallButton(int button) {
    const Ref<Sprite> shade = GetSprite("CooldownSprite", button);
    const Ref<Label> seconds = GetLabel("CooldownLabel", button);
    const EquipSkillData* slot = SkillManager::instance->Find(SlotOf(button));
    const bool disabled = !slot;
    // Neither an enabled ball nor a supply was found, so the button falls back to its own disabled
    // slot. If that is missing too, the labels and the picture are hidden.
    if (disabled) slot = SkillManager::instance->Find(button);
    if (!slot) {
        for (const char* part : {"CooldownLabel", "AmountLabel", "BaseballSprite"})
            GetPart(part, button)->SetActive(false);
        return;
    }
    const bool spent = disabled || (!slot->Active && slot->CurrentCount == 0);
    const bool cooling = !spent && !slot->Active;
    // The shade shrinks as the cooldown runs out: 3 of 12 seconds left fill 0.25 of it. A maximum
    // of 0 gives no shade, which avoids a division by zero.
    shade->SetFillAmount(spent                                 ? 1
                         : cooling && slot->MaxCooldownSec > 0 ? slot->CurrentCooldownSec / slot->MaxCooldownSec
                                                               : 0);
    // A slot that is there but spent, with no supply ball to stand in, shows an empty label over a full shade.
    seconds->SetActive(cooling || disabled);
    seconds->SetText(disabled ? "" : std::to_string(RoundToInt(slot->CurrentCooldownSec)));
    GetLabel("AmountLabel", button)->SetText(std::to_string(slot->CurrentCount));
}

void UIMainGame::UpdateControls() {
    const int reserved = BaseballManager::instance->reserveSlot;
    GetPart("ReserveSprite")->SetActive(reserved > 0);
    // A reserved ball is asked for again on each call until the pet can take it. Meanwhile the
    // default ball is not pitched automatically, so it cannot take the reserved ball's turn.
    if (autoThrow() && reserved > 0) OnPitchingEventTest(fmt::format("Button{}", reserved));
    if (autoThrow() && reserved <= 0) AutoPitchingEvent();
    // Holding repeats the last tapped button. A number key sets buttonPressSlot but not
    // buttonPress, so holding a key does not repeat.
    if (buttonPress && buttonPressSlot > 0) OnPitchingEventTest(fmt::format("Button{}", buttonPressSlot));

    // A blocking tutorial silences the keyboard only; the held, reserved and automatic pitches
    // above still run.
    if (const auto tutorial = UITutorial::Running(); !tutorial || !tutorial->BlocksInput()) {
        for (int i = 0; i < std::ssize(kBallKeys); ++i) {
            if (Input::KeyDown(kBallKeys[i])) TapBallButton(i + 1);
        }
        if (Input::KeyDown(Key::Space)) PlayerManager::instance->OnSwingTrigger();
    }
}

void UIMainGame::PitchingUpdate() {
    // Locks begin above a count, so the first locked button ends the loop: those after it are
    // locked as well.
    for (int button = 1; button <= kBallButtons && !IsLocked(button); ++button) UpdateBallButton(button);
    UpdateSkillCooldowns();
}

void UIMainGame::TapBallButton(int button) {
    if (MainRoot::CurrentGame() != GameReason::StartGame) return;
    // Noted before the checks below, so that holding the button keeps asking even if this tap
    // throws nothing.
    buttonPressSlot = button;
    if (button == SkillSlot::kDefaultBall) return AutoPitchingEvent(true);
    if (IsLocked(button)) return;

    const bool mayReserve = autoThrow() && HasOwnBall(button) && SkillManager::instance->IsSlotActive(button);
    // With automatic throwing on, button 2 is reserved only while the pet is busy, and goes
    // straight to Pitch otherwise. The other buttons that reach this line are reserved even when
    // the pet is free.
    if (mayReserve && (button != 2 || IsPetBusy(false))) ReserveSlot(button);
    Pitch(button);
}

// The gate that all throws in this class pass. A refusal changes nothing, so callers may repeat
// the request as often as they like.
bool UIMainGame::Pitch(int button, bool byItself) {
    if (MainRoot::CurrentGame() != GameReason::StartGame || IsLocked(button) || IsPetBusy(byItself)) return false;
    if (!SkillManager::instance->IsSlotActive(SlotOf(button))) return false;
    PetManager::instance->OnThrowTrigger(SlotOf(button));
    return true;
}

void UIMainGame::OnPitchingEventTest(const std::string& slot) {
    int button = 0;
    // For "Button3" the rest parses to 3 and that button is pitched. A name without the prefix or
    // a number is ignored.
    if (slot.starts_with("Button") && Parse(slot.substr(std::string_view("Button").size()), button)) Pitch(button);
}

void UIMainGame::AutoPitchingEvent(bool tapped) {
    // Pitch runs first, so the throw happens even when a supply stands in; the button's press
    // animation is then skipped.
    if (!Pitch(SkillSlot::kDefaultBall, !tapped) || !HasOwnBall(SkillSlot::kDefaultBall)) return;
    const Ref<Object> button = GetPart("Button", SkillSlot::kDefaultBall);
    // The callback holds its own reference to the button, because it runs after this function has
    // returned.
    TweenScale::Begin(button, kPressSeconds, Vec3(kPressedScale)).SetEase(Ease::OutSine).OnFinished([button] {
        TweenScale::Begin(button, kPressSeconds, Vec3(1)).SetEase(Ease::InSine);
    });
}

void UIMainGame::ReserveSlot(int slot) {
    BaseballManager::instance->reserveSlot = slot;
    // Moves the marker to the button's x. Whether it is visible is decided in UpdateControls, from
    // the reserved slot.
    GetPart("Reserve")->SetLocalXY({GetPart("Button", slot)->LocalPosition().x, kReserveY});
}

void UIMainGame::OnButtonPress(Ref<Object> button) {
    // An armed paid skill is lifted by kArmedLift, 12, which exceeds the limit of 9, so its button
    // can still be pressed to cancel it.
    if (MainRoot::IsPaused() && button->GetComponent<Widget>()->Depth() <= kHighestPausedDepth) return;
    if (IsBallButton(*button)) buttonPress = true;
    TweenScale::Begin(button, kPressSeconds, Vec3(kPressedScale)).SetEase(Ease::OutQuad);
}

// Works during a pause too, unlike the press. A ball button held when the game pauses is thus let
// go properly and does not go on pitching afterwards.
void UIMainGame::OnButtonRelease(Ref<Object> button) {
    if (IsBallButton(*button)) {
        buttonPress = false;
        buttonPressSlot = 0;
    }
    TweenScale::Begin(button, kPressSeconds, Vec3(1)).SetEase(Ease::InQuad);
}

void UIMainGame::OnSwingEvent() {
    const GameReason reason = MainRoot::CurrentGame();
    // Swinging is already allowed while the run waits to start, whereas pitching needs StartGame.
    if (reason != GameReason::StartWait && reason != GameReason::StartGame) return;
    GetSprite("SwingButtonSprite")->SetSprite("swing_button_02");
    PlayerManager::instance->OnSwingTrigger();
}

void UIMainGame::OnSwingRelease() {
    GetSprite("SwingButtonSprite")->SetSprite("swing_button_01");
}
