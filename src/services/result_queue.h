#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/core/guarded.h"

/// Holds the services' answers back until the end of the tick, as those of a service across a network would be.
class ResultQueue {
public:
    void Post(std::function<void()> step) { steps_.push_back(std::move(step)); }

    /// What these steps post waits for the next call.
    void Deliver() {
        for (const auto& step : std::exchange(steps_, {})) Guarded("a service's answer", step);
    }

private:
    std::vector<std::function<void()>> steps_;
};
