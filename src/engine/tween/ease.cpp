/*
 * Maps linear progress to eased progress from one table of In shapes. Eased pins both ends, then
 * derives Out by mirroring the In shape and InOut by joining a half-size copy of each. It divides
 * the enum value to find the table row, and EaseNamed counts up to the same value, so the enum and
 * the table must keep the same order.
 */
#include "engine/tween/ease.h"

#include <cmath>
#include <numbers>
#include <string>

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBackOvershoot = 1.70158f;  // swings 10 % past the end
constexpr float kElasticPeriod = 0.3f;      // as a share of the duration

float BounceIn(float t) {
    // Four parabolas of one curvature, each a quarter of the height of the one before.
    const float x = (1 - t) * 2.75f;
    // Neighbouring arcs are both zero where they meet, at x = 1, 2 and 2.5, so the value never
    // jumps.
    const auto arc = [x](float centre, float height) { return height - (x - centre) * (x - centre); };
    if (x < 1) return arc(0, 1);
    if (x < 2) return arc(1.5f, 0.25f);
    if (x < 2.5f) return arc(2.25f, 0.0625f);
    return arc(2.625f, 0.015625f);
}

float ElasticIn(float t) {
    return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / kElasticPeriod);
}

/// After Linear, the enumeration holds In, Out and InOut of each of these in turn.
constexpr struct {
    std::string_view name;
    float (*in)(float);
} kFamilies[] = {
    {"Sine", [](float t) { return 1 - std::cos(t * kPi / 2); }},
    {"Quad", [](float t) { return t * t; }},
    {"Cubic", [](float t) { return t * t * t; }},
    {"Quart", [](float t) { return t * t * t * t; }},
    {"Quint", [](float t) { return t * t * t * t * t; }},
    {"Expo", [](float t) { return std::exp2(10 * (t - 1)); }},
    {"Circ", [](float t) { return 1 - std::sqrt(1 - t * t); }},
    {"Back", [](float t) { return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot); }},
    {"Elastic", ElasticIn},
    {"Bounce", BounceIn},
};

}  // namespace

float Eased(Ease ease, float t) {
    // The Expo and Elastic formulas miss 0 slightly at the start (exp2(-10) is about 0.001), so
    // the ends are fixed here.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    if (ease == Ease::Linear) return t;
    // OutQuad is 5, so the index is 4: row 1 (Quad), remainder 1 (Out).
    const int index = static_cast<int>(ease) - 1;
    const auto in = kFamilies[index / 3].in;
    switch (index % 3) {
        case 0: return in(t);
        case 1: return 1 - in(1 - t);
        default: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

std::optional<Ease> EaseNamed(std::string_view name) {
    if (name == "Linear") return Ease::Linear;
    int value = 1;
    for (const auto& family : kFamilies) {
        for (const char* direction : {"In", "Out", "InOut"}) {
            if (name == std::string(direction).append(family.name)) return static_cast<Ease>(value);
            ++value;
        }
    }
    return std::nullopt;
}
