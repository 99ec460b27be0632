/*
 * Draws numbers by stepping a 64-bit state and scrambling a copy of it; the free functions share
 * one stream.
 */
#include "engine/core/random.h"

uint64_t RandomStream::Next() {
    uint64_t z = state_ += 0x9e3779b97f4a7c15;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
    z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
    return z ^ (z >> 31);
}

float RandomStream::Value() {
    // The top 24 bits fit a float exactly, and the largest of them gives exactly 1.
    return static_cast<float>(Next() >> 40) / 0xffffff;
}

int RandomStream::Range(int from, int to) {
    const int64_t span = int64_t{to} - from;
    // Returns without drawing, so the state doesn't move.
    if (span == 0) return from;
    const auto step = static_cast<int64_t>(Next() % static_cast<uint64_t>(span < 0 ? -span : span));
    // From 5 to 2 the step is 0, 1 or 2, giving 5, 4 or 3.
    return static_cast<int>(span < 0 ? from - step : from + step);
}

namespace Random {
namespace {
RandomStream stream;
}

void Seed(uint64_t seed) {
    stream = RandomStream(seed);
}
float Value() {
    return stream.Value();
}
int Range(int from, int to) {
    return stream.Range(from, to);
}
float Range(float from, float to) {
    return stream.Range(from, to);
}
uint64_t State() {
    return stream.State();
}

}  // namespace Random
