#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/current.h"

struct TweenState;

/// Owns the running value tweens and advances them once a tick, oldest first.
class TweenSystem : public Current<TweenSystem> {
public:
    void Add(std::shared_ptr<TweenState> tween) { tweens_.push_back(std::move(tween)); }
    void Tick();
    /// Visits the live tweens that exist now, without the steps of sequences. The visit may start and kill others.
    void ForEach(const std::function<void(TweenState&)>& visit);

private:
    std::vector<std::shared_ptr<TweenState>> tweens_;
};
