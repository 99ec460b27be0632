#include "engine/tween/tween_system.h"

#include "engine/core/clock.h"
#include "engine/core/guarded.h"
#include "engine/tween/tween_state.h"

void TweenSystem::Tick() {
    ForEach([](TweenState& tween) {
        if (!tween.paused) tween.Seek(tween.elapsed + (tween.unscaled ? Clock::UnscaledDelta() : Clock::Delta()));
    });
    std::erase_if(tweens_, [](const auto& tween) { return tween->inSequence || !tween->IsAlive(); });
}

void TweenSystem::ForEach(const std::function<void(TweenState&)>& visit) {
    for (size_t i = 0, count = tweens_.size(); i < count; ++i) {
        TweenState& tween = *tweens_[i];
        if (!tween.inSequence && tween.IsAlive()) Guarded("a tween", [&] { visit(tween); });
    }
}
