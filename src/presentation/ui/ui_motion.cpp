/*
 * Builds the shared motions from two kinds of tween: widget tweens for popping and bouncing, value
 * tweens for sliding and pulsing. A motion that may interrupt an earlier one first stops it, so
 * that two never drive the same value.
 */
#include "presentation/ui/ui_motion.h"

#include "engine/ui/panel.h"
#include "engine/ui/widget_tween.h"
#include "presentation/audio/sound_manager.h"

namespace {

constexpr float kPopInSeconds = 0.5f;
constexpr float kPopOutSeconds = 0.3f;
constexpr float kSlideSeconds = 0.5f;
constexpr float kSlideInFromY = 740;  // UI units
constexpr float kSlideOutToY = 800;   // UI units
constexpr float kBounceInSeconds = 0.3f;

}  // namespace

void UIMotion::PopIn(Object* body, Panel* panel) {
    // A fade-out still under way would go on lowering the alpha set next.
    TweenAlpha::Cancel(panel);
    panel->SetAlpha(1);
    TweenScale::Begin(body, kPopInSeconds, Vec3(1)).From({0.8f, 0.8f, 1}).SetEase(Ease::OutBounce);
}

void UIMotion::PopOut(Object* body, Panel* panel, Callback done) {
    TweenScale::Begin(body, kPopOutSeconds, {1.1f, 1.1f, 1}).SetEase(Ease::OutQuad);
    // The alpha comes back before `done` runs, so `done` may close the popup and the next opening
    // still finds it opaque.
    const auto finish = [panel, done] {
        panel->SetAlpha(1);
        done();
    };
    TweenAlpha::Begin(panel, kPopOutSeconds, 0).SetEase(Ease::OutQuad).OnFinished({panel, finish});
}

Tween UIMotion::SlideIn(Object* popup) {
    SoundManager::instance->PlaySound("popup_below");
    Tween::KillOf(popup);
    popup->SetLocalXY({popup->LocalPosition().x, kSlideInFromY});
    return Tween::LocalMoveY(popup, 0, kSlideSeconds).Easing(Ease::OutBounce);
}

Tween UIMotion::SlideOut(Object* popup, Callback done) {
    SoundManager::instance->PlaySound("button");
    SoundManager::instance->PlaySound("popup_up");
    Tween::KillOf(popup);
    return Tween::LocalMoveY(popup, kSlideOutToY, kSlideSeconds).Easing(Ease::InBack).OnComplete(std::move(done));
}

void UIMotion::BounceIn(Object* button) {
    TweenScale::Begin(button, kBounceInSeconds, Vec3(1)).From(Vec3(0)).SetEase(Ease::OutBounce);
}

namespace {

// Flips `shrunk` and plays one step: false shrinks the badge and leaves true, so the next call
// grows it back and leaves false.
void PulseStep(const Ref<Object>& badge, bool& shrunk) {
    const bool shrink = !std::exchange(shrunk, !shrunk);
    (shrink ? Tween::Scale(badge, 0.8f, 0.5f).Easing(Ease::OutQuad) : Tween::Scale(badge, 1.0f, 1))
        .OnComplete([badge, &shrunk] {
            // `shrunk` lives with the badge's screen, so it is touched only while the badge
            // exists.
            if (badge) PulseStep(badge, shrunk);
        });
}

}  // namespace

void UIMotion::Pulse(Object* badge, bool& shrunk) {
    Tween::KillOf(badge);
    PulseStep(badge, shrunk);
}
