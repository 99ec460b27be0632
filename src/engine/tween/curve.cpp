/*
 * Turns a time into a value, either by a named ease or by a cubic through keys. The constructor
 * works out one slope per key, and Evaluate blends the two neighbouring keys and their slopes. An
 * empty key list marks the ease form, so Parse rejects text that yields no keys.
 */
#include "engine/tween/curve.h"

#include <algorithm>
#include <sstream>
#include <string>

Curve::Curve(std::vector<Key> keys) : keys_(std::move(keys)), slopes_(keys_.size()) {
    // One key has no chord; Evaluate answers its value without reading a slope.
    if (keys_.size() < 2) return;
    const auto chord = [this](size_t i) {
        return (keys_[i + 1].value - keys_[i].value) / (keys_[i + 1].time - keys_[i].time);
    };
    slopes_.front() = chord(0);
    slopes_.back() = chord(keys_.size() - 2);
    // The harmonic mean keeps each stretch between its keys; peaks and plateaus stay level.
    for (size_t i = 1; i + 1 < keys_.size(); ++i) {
        const float before = chord(i - 1), after = chord(i);
        // Chords of 1 and 3 give 1.5. Where they differ in sign or one is flat, the slope stays 0.
        if (before * after > 0) slopes_[i] = 2 * before * after / (before + after);
    }
}

std::optional<Curve> Curve::Parse(std::string_view text) {
    if (const auto ease = EaseNamed(text)) return Curve(*ease);

    std::istringstream in{std::string(text)};
    // One colon anywhere makes a time compulsory for every key.
    const bool timed = text.find(':') != std::string_view::npos;
    std::vector<Key> keys;
    while (!(in >> std::ws).eof()) {
        Key key{};
        char colon = ':';
        if (timed) in >> key.time >> colon;
        if (!(in >> key.value) || colon != ':') return std::nullopt;
        // Equal times would make a chord divide by zero.
        if (timed && !keys.empty() && key.time <= keys.back().time) return std::nullopt;
        keys.push_back(key);
    }
    if (keys.empty()) return std::nullopt;
    if (!timed) {
        for (size_t i = 1; i < keys.size(); ++i) keys[i].time = static_cast<float>(i) / (keys.size() - 1);
    }
    return Curve(std::move(keys));
}

float Curve::Evaluate(float time) const {
    if (keys_.empty()) return Eased(ease_, time);
    // Written as a negation so that a NaN time ends here too and never reaches the search.
    if (!(time > keys_.front().time)) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;

    const size_t next = std::ranges::upper_bound(keys_, time, {}, &Key::time) - keys_.begin();
    const Key &from = keys_[next - 1], &to = keys_[next];
    const float span = to.time - from.time, t = (time - from.time) / span, rest = 1 - t;
    return from.value + (to.value - from.value) * t * t * (3 - 2 * t) +
           span * t * rest * (slopes_[next - 1] * rest - slopes_[next] * t);
}

bool Parse(std::string_view text, Curve& curve) {
    const auto parsed = Curve::Parse(text);
    if (parsed) curve = *parsed;
    return parsed.has_value();
}

bool Parse(std::string_view text, Ease& ease) {
    const auto named = EaseNamed(text);
    if (named) ease = *named;
    return named.has_value();
}
