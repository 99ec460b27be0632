#pragma once

#include <cstdint>

/// A seeded generator that gives the same numbers on every platform.
class RandomStream {
public:
    explicit RandomStream(uint64_t seed = 1) : state_(seed) {}

    uint64_t Next();
    /// From 0 to 1, both included.
    float Value();
    /// `to` is excluded. An empty range gives `from`; a reversed one counts down from it.
    int Range(int from, int to);
    /// Both ends are included, in either order.
    float Range(float from, float to) { return from + (to - from) * Value(); }
    /// Moves with every number drawn, so that two runs that drew alike hold the same.
    uint64_t State() const { return state_; }

private:
    uint64_t state_;
};

/// The stream that the game's rules draw from.
namespace Random {

void Seed(uint64_t seed);
float Value();
int Range(int from, int to);
float Range(float from, float to);
/// Where the stream stands.
uint64_t State();

/// An element of a list that is not empty.
template <class List>
decltype(auto) Pick(List&& list) {
    return list.at(Range(0, static_cast<int>(list.size())));
}

}  // namespace Random
