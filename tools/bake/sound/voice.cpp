#include "bake/sound/voice.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numbers>
#include <random>
#include <stdexcept>

namespace {

constexpr int kFormants = 3;
/// The mouth's resonances, in hertz.
const std::map<char, std::array<double, kFormants>> kVowels = {
    {'a', {730, 1090, 2440}}, {'e', {530, 1840, 2480}}, {'i', {290, 2290, 3010}}, {'o', {500, 840, 2410}},
    {'u', {320, 800, 2240}},  {'m', {250, 1000, 2200}}, {'r', {490, 1350, 1690}},
};
constexpr std::array<double, kFormants> kBandwidthHertz = {110, 130, 190};
constexpr double kVibratoHertz = 5.5;
constexpr double kVibratoDepth = 0.015;
constexpr double kOnsetSeconds = 0.025;
/// The share of the length over which the breath runs out.
constexpr double kReleaseShare = 0.3;
constexpr double kTau = 2 * std::numbers::pi;

double Glide(const std::vector<double>& points, double share) {
    const double position = share * static_cast<double>(points.size() - 1);
    const auto index = static_cast<std::size_t>(position);
    return std::lerp(points[index], points[std::min(index + 1, points.size() - 1)], position - std::floor(position));
}

struct Resonator {
    double Filter(double input, double hertz, double bandwidth) {
        const double radius = std::exp(-std::numbers::pi * bandwidth / kSampleRate);
        const double b = 2 * radius * std::cos(kTau * hertz / kSampleRate);
        const double c = -radius * radius;
        const double output = (1 - b - c) * input + b * last + c * beforeLast;
        beforeLast = last;
        return last = output;
    }

    double last = 0;
    double beforeLast = 0;
};

}  // namespace

Samples Voice(double seconds, const std::vector<double>& hertz, std::string_view vowels, double rasp) {
    std::array<std::vector<double>, kFormants> formants;
    for (const char vowel : vowels) {
        if (!kVowels.contains(vowel)) throw std::runtime_error("a voice knows only the letters a e i o u m r");
        for (int f = 0; f < kFormants; ++f) formants[f].push_back(kVowels.at(vowel)[f]);
    }

    std::minstd_rand generator;
    const auto noise = [&] { return 2.0 * static_cast<double>(generator()) / std::minstd_rand::max() - 1; };
    std::array<Resonator, kFormants> mouth;
    double phase = 0;
    // A rough voice differs from one pulse to the next in both length and strength.
    double jitter = 1;
    double strength = 1;

    Samples samples;
    samples.Resize(seconds);
    for (std::size_t i = 0; i < samples.values.size(); ++i) {
        const double time = static_cast<double>(i) / kSampleRate;
        const double share = time / seconds;
        phase +=
            Glide(hertz, share) * jitter * (1 + kVibratoDepth * std::sin(kTau * kVibratoHertz * time)) / kSampleRate;
        if (phase >= 1) {
            phase -= std::floor(phase);
            jitter = 1 + (0.005 + 0.14 * rasp) * noise();
            strength = 1 - 0.7 * rasp * std::abs(noise());
        }
        double value = strength * (1 - 2 * phase) + (0.05 + 0.9 * rasp) * (1 - phase) * noise();
        for (int f = 0; f < kFormants; ++f)
            value = mouth[f].Filter(value, Glide(formants[f], share), kBandwidthHertz[f]);
        samples.values[i] =
            static_cast<float>(value * std::min({1.0, time / kOnsetSeconds, (1 - share) / kReleaseShare}));
    }
    return samples;
}
