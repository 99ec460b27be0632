#pragma once

#include <exception>

#include "engine/core/log.h"

/// Runs a callback of the game. What it throws (an empty `Ref` used, mostly) is logged, and play goes on.
template <class Work>
void Guarded(std::string_view where, Work&& work) {
    try {
        work();
    } catch (const std::exception& fault) {
        Log::Error("{}: {}", where, fault.what());
    }
}
