#pragma once

#include <cstddef>

/// Asks for the cache lines of `bytes` from `start` ahead of their use. The walks of the scene wait on memory far more
/// than they compute, and between two pictures the caches forget most of it: a walk that fetches the things that it
/// will reach a few steps later has their misses overlap rather than follow one another.
inline void Prefetch(const void* start, size_t bytes) {
    const auto* at = static_cast<const char*>(start);
    for (size_t line = 0; line < bytes; line += 64) __builtin_prefetch(at + line);
}
