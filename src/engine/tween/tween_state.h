#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/delegate.h"
#include "engine/tween/curve.h"
#include "engine/tween/tween_owner.h"

/// One running tween or sequence, behind its `Tween` handles. Any callback may kill it, so every step checks again.
struct TweenState {
    struct Step {
        float start;  // seconds into the sequence
        std::shared_ptr<TweenState> tween;
    };

    bool IsAlive() const;
    bool IsEndless() const { return loops < 0; }
    /// The delay and all loops, in seconds.
    float Length() const;
    /// Shows the state `time` seconds after the start, delay included, and runs the callbacks that are due.
    void Seek(float time);
    void Complete();
    void Rewind();
    void Add(float start, std::shared_ptr<TweenState> step);

    TweenOwner owner;
    TweenOwner link;
    std::optional<int> id;
    Curve curve = Ease::OutQuad;
    float duration = 0;  // seconds, of one loop
    float delay = 0;     // seconds
    int loops = 1;
    bool yoyo = false;
    bool relative = false;
    bool unscaled = false;
    bool ignoresPauseAll = false;
    std::function<std::function<void(float)>(bool)> starter;
    Callback onStart, onUpdate, onComplete;
    std::vector<Step> steps;  // in the order of their starts
    float lastStepStart = 0;

    float elapsed = 0;
    float progress = 0;
    bool paused = false;
    bool killed = false;
    bool finished = false;
    bool inSequence = false;

private:
    void Show(float share);

    std::function<void(float)> write_;
    bool started_ = false;
    int loop_ = 0;
};
