#include "engine/tween/tween_state.h"

#include <algorithm>
#include <limits>

namespace {

/// Summed ticks fall a hair short of a round duration, which would cost a whole extra tick.
constexpr float kSlackSeconds = 1e-4f;

/// Takes a copy, since the callback may replace itself.
void Run(Callback callback) {
    if (callback) callback();
}

}  // namespace

bool TweenState::IsAlive() const {
    return !killed && (inSequence || !finished) && !owner.IsGone() && !link.IsGone();
}

float TweenState::Length() const {
    return IsEndless() ? std::numeric_limits<float>::infinity() : delay + duration * loops;
}

void TweenState::Seek(float time) {
    elapsed = time;
    if (!IsAlive()) return;
    const bool atEnd = time + kSlackSeconds >= Length();
    if (atEnd && finished) return;
    if (!started_) {
        if (time + kSlackSeconds < delay) return;
        started_ = true;
        Run(onStart);
        if (!IsAlive() || elapsed != time) return;
        if (starter && !write_) write_ = starter(relative);
    }

    const float played = duration > 0 ? std::max(time - delay, 0.0f) / duration : 0;
    const int loop = atEnd ? loops - 1 : static_cast<int>(played);
    if (loop > loop_ && !steps.empty()) {
        Show(yoyo && loop_ % 2 ? 0 : 1);
        if (!yoyo) {
            for (const Step& step : steps) step.tween->Rewind();
        }
    }
    loop_ = loop;
    const float share = atEnd ? 1 : played - loop;
    Show(yoyo && loop % 2 ? 1 - share : share);

    if (IsAlive() && elapsed == time) Run(onUpdate);
    // A callback that restarted the tween has moved `elapsed`.
    if (!IsAlive() || elapsed != time) return;
    finished = atEnd;
    if (finished) Run(onComplete);
}

void TweenState::Show(float share) {
    if (!IsAlive()) return;
    const bool backwards = share < progress && yoyo;
    progress = share;
    const float eased = curve.Evaluate(share);
    if (write_) write_(eased);
    // A step's callback that restarts or completes the sequence moves `elapsed`, and ends this pass.
    const float time = elapsed;
    for (size_t i = 0; i < steps.size() && IsAlive() && elapsed == time; ++i) {
        const Step step = steps[backwards ? steps.size() - 1 - i : i];
        const float local = share >= 1 ? step.tween->Length() : eased * duration - step.start;
        // A step that lies ahead, and was already told so, must not overwrite the one that is playing.
        if (local < -kSlackSeconds && step.tween->elapsed <= 0) continue;
        step.tween->Seek(std::max(local, 0.0f));
    }
}

void TweenState::Complete() {
    // Asked from one of its own callbacks on the way to the end, there is nothing to add.
    if (!IsEndless() && !(started_ && elapsed >= Length())) Seek(Length());
}

void TweenState::Rewind() {
    elapsed = progress = 0;
    loop_ = 0;
    started_ = finished = false;
    for (const Step& step : steps) step.tween->Rewind();
}

void TweenState::Add(float start, std::shared_ptr<TweenState> step) {
    step->inSequence = true;
    if (step->IsEndless()) step->loops = 1;
    lastStepStart = start;
    duration = std::max(duration, start + step->Length());
    const auto place = std::ranges::upper_bound(steps, start, {}, &Step::start);
    steps.insert(place, Step{start, std::move(step)});
}
