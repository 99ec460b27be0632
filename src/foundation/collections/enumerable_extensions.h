#pragma once

#include <algorithm>
#include <any>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/random.h"
#include "engine/scene/routine.h"

namespace Kestrix::EnumerableExtensions {

template <class Sequence, class T>
bool SafeContains(const Sequence& sequence, const T& argValue) {
    return std::find(std::begin(sequence), std::end(sequence), argValue) != std::end(sequence);
}

/// The same length and the same elements, however often each occurs.
template <class First, class Second>
bool ContainsEquals(const First& list1, const Second& list2) {
    return std::size(list1) == std::size(list2) &&
           std::ranges::all_of(list1, [&](const auto& element) { return SafeContains(list2, element); }) &&
           std::ranges::all_of(list2, [&](const auto& element) { return SafeContains(list1, element); });
}

/// A missing element stays missing; one of another type throws `std::bad_any_cast`.
template <class T>
std::vector<std::optional<T>> Cast(std::span<const std::any> elements) {
    std::vector<std::optional<T>> typed;
    for (const std::any& element : elements) {
        typed.push_back(element.has_value() ? std::optional<T>(std::any_cast<T>(element)) : std::nullopt);
    }
    return typed;
}

/// A copy in random order.
template <class Sequence>
auto Shuffle(const Sequence& source, RandomStream& rng) {
    std::vector buffer(std::begin(source), std::end(source));
    const int count = static_cast<int>(buffer.size());
    for (int i = 0; i < count; ++i) std::iter_swap(buffer.begin() + i, buffer.begin() + rng.Range(i, count));
    return buffer;
}

template <class Sequence>
auto Shuffle(const Sequence& source, int Seed) {
    RandomStream rng(static_cast<std::uint64_t>(Seed));
    return Shuffle(source, rng);
}

/// A seed from the engine's clock, which leaves the game's own random stream alone.
int SeedFromClock();

template <class Sequence>
auto Shuffle(const Sequence& source) {
    return Shuffle(source, SeedFromClock());
}

/// Gives each routine one step. True if any has more to come.
bool MoveNext(std::span<Routine> enumerators);

/// Steps the routines side by side, once a frame, until all have ended.
Routine CoWaitEnumerators(std::vector<Routine> enumerators);

}  // namespace Kestrix::EnumerableExtensions
