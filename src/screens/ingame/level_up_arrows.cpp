/*
 * Steps the arrows on a clock that the owner keeps and that runs only while Update is called. A
 * call moves on by one step at most, and the caption's flight starts again each time the first
 * arrow lights.
 */
#include "screens/ingame/level_up_arrows.h"

#include "engine/core/clock.h"
#include "engine/ui/widget_tween.h"
#include "presentation/ui/game_ui_base.h"

namespace {

constexpr int kArrows = 3;
/// When each arrow lights up, and when all go out.
constexpr float kStepSeconds[kArrows + 1] = {0, 0.25f, 0.5f, 0.8f};
constexpr float kRestSeconds = 0.2f;

}  // namespace

void LevelUpArrows::Start() {
    state_.running = true;
    state_.seconds = 0;
    owner_.GetPart(prefix_ + "LevelUp")->SetActive(true);
    ShowArrows(0);
}

void LevelUpArrows::Hide() {
    state_.running = false;
    owner_.GetPart(prefix_ + "LevelUp")->SetActive(false);
}

void LevelUpArrows::ShowArrows(int count) {
    state_.lit = count;
    for (int arrow = 1; arrow <= kArrows; ++arrow)
        owner_.GetPart(prefix_ + "LevelArrow", arrow)->SetActive(arrow <= count);
}

void LevelUpArrows::Update() {
    // `lit` also picks the time to wait for: with one arrow lit the next follows after 0.25 s, and
    // with all three lit they go out after 0.8 s.
    if (!state_.running || (state_.seconds += Clock::Delta()) <= kStepSeconds[state_.lit]) return;
    ShowArrows((state_.lit + 1) % (kArrows + 1));
    // Starting below zero makes the dark pause, as the first arrow waits for the clock to pass 0.
    if (state_.lit == 0) state_.seconds = -kRestSeconds;
    if (state_.lit != 1) return;
    const Ref<Object> caption = owner_.GetPart(prefix_ + "LevelUpLabel");
    TweenPosition::Begin(caption, 0.8f, {from_.x, from_.y + rise_, 0}).From({from_, 0});
    TweenAlpha::Begin(caption, 0.7f, 0).From(1).SetDelay(0.1f);
    TweenAlpha::Begin(owner_.GetPart(prefix_ + "LevelArrow1"), 0.5f, 1).From(0);
}
