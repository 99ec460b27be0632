#include "bake/sound/voice.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numbers>
#include <random>
#include <stdexcept>

namespace {

constexpr int kFormants = 5;
/// The mouth's resonances of a grown man, in hertz; the last two barely move between vowels, and give a voice its
/// edge.
const std::map<char, std::array<double, kFormants>> kVowels = {
    {'a', {730, 1090, 2440, 3400, 4200}}, {'e', {530, 1840, 2480, 3500, 4300}}, {'i', {290, 2290, 3010, 3600, 4400}},
    {'o', {500, 840, 2410, 3300, 4100}},  {'u', {320, 800, 2240, 3300, 4100}},  {'m', {250, 1000, 2200, 3300, 4000}},
    {'r', {490, 1350, 1690, 3300, 4100}},
};
constexpr std::array<double, kFormants> kBandwidthHertz = {90, 110, 170, 250, 320};
/// Each resonance's share of the voice, the higher ones quieter, as a real throat gives them.
constexpr std::array<double, kFormants> kFormantLevels = {0.75, 0.65, 0.4, 0.25, 0.14};
constexpr double kVibratoHertz = 5.5;
constexpr double kVibratoDepth = 0.015;
constexpr double kOnsetSeconds = 0.025;
/// The share of the length over which the breath runs out, and how far the voice falls meanwhile: evenly in
/// decibels, as a voice dies away, rather than evenly in strength, which is heard as a cut.
constexpr double kReleaseShare = 0.3;
constexpr double kReleaseDecibels = 45;
/// A low voice comes from a bigger throat, whose resonances lie lower: at this pitch they stand as in the table, and
/// they move by this power of the pitch's ratio to it.
constexpr double kTablePitchHertz = 160;
constexpr double kThroatFollowsPitch = 0.18;
/// From this much rasp on, every other pulse of the buzz is weaker: the growl of something dead.
constexpr double kGrowlFromRasp = 0.45;
constexpr double kTau = 2 * std::numbers::pi;
/// A throat gives little above this; what the buzz and the breath have higher up would only hiss.
constexpr double kHissHertz = 6000;

double Glide(const std::vector<double>& points, double share) {
    const double position = share * static_cast<double>(points.size() - 1);
    const auto index = static_cast<std::size_t>(position);
    return std::lerp(points[index], points[std::min(index + 1, points.size() - 1)], position - std::floor(position));
}

/// A band-pass whose peak passes at its full level, retuned every sample as the mouth moves.
struct Resonance {
    double Filter(double input, double hertz, double bandwidth) {
        const double w = kTau * std::min(hertz, 0.45 * kSampleRate) / kSampleRate;
        const double alpha = std::sin(w) * bandwidth / (2 * hertz);
        const double a0 = 1 + alpha;
        const double output =
            (alpha * input - alpha * inputs[1] + 2 * std::cos(w) * outputs[0] - (1 - alpha) * outputs[1]) / a0;
        inputs = {input, inputs[0]};
        outputs = {output, outputs[0]};
        return output;
    }

    std::array<double, 2> inputs{};
    std::array<double, 2> outputs{};
};

/// A Butterworth low-pass, 12 dB an octave.
struct LowPass {
    explicit LowPass(double hertz) {
        const double w = kTau * hertz / kSampleRate, alpha = std::sin(w) / std::sqrt(2.0), c = std::cos(w);
        const double a0 = 1 + alpha;
        b0 = b2 = (1 - c) / 2 / a0;
        b1 = (1 - c) / a0;
        a1 = -2 * c / a0;
        a2 = (1 - alpha) / a0;
    }
    double Filter(double x) {
        const double y = b0 * x + state[0];
        state[0] = b1 * x - a1 * y + state[1];
        state[1] = b2 * x - a2 * y;
        return y;
    }

    double b0, b1, b2, a1, a2;
    std::array<double, 2> state{};
};

}  // namespace

Samples Voice(double seconds, const std::vector<double>& hertz, std::string_view vowels, double rasp) {
    std::array<std::vector<double>, kFormants> formants;
    for (const char vowel : vowels) {
        if (!kVowels.contains(vowel)) throw std::runtime_error("a voice knows only the letters a e i o u m r");
        for (int f = 0; f < kFormants; ++f) formants[f].push_back(kVowels.at(vowel)[f]);
    }
    double meanHertz = 0;
    for (const double point : hertz) meanHertz += point / static_cast<double>(hertz.size());
    const double throat = std::pow(meanHertz / kTablePitchHertz, kThroatFollowsPitch);

    std::minstd_rand generator;
    const auto noise = [&] { return 2.0 * static_cast<double>(generator()) / std::minstd_rand::max() - 1; };
    std::array<Resonance, kFormants> mouth;
    std::array<Resonance, kFormants> breathMouth;
    std::array<LowPass, 2> lips{LowPass(kHissHertz), LowPass(kHissHertz)};
    double phase = 0;
    // A rough voice differs from one pulse to the next in both length and strength.
    double jitter = 1;
    double strength = 1;
    bool weakPulse = false;
    const double growl = std::clamp((rasp - kGrowlFromRasp) / (1 - kGrowlFromRasp), 0.0, 1.0);
    // Breath rides on every voice, more on a rough one; it is what carries a voice above the buzz.
    const double breath = 0.12 + 0.5 * rasp;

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
            weakPulse = !weakPulse;
            strength = (1 - 0.7 * rasp * std::abs(noise())) * (weakPulse ? 1 - 0.6 * growl : 1);
        }
        // The folds open slowly and snap shut, which gives the buzz its highs; the breath puffs out as they open.
        const double buzz = strength * (phase < 0.6 ? std::sin(std::numbers::pi * phase / 0.6)
                                                    : -0.4 * std::sin(std::numbers::pi * (phase - 0.6) / 0.4));
        const double puff = breath * noise() * (phase < 0.6 ? 1 : 0.35);
        double value = 0;
        for (int f = 0; f < kFormants; ++f) {
            const double centre = Glide(formants[f], share) * throat;
            value += kFormantLevels[f] * mouth[f].Filter(buzz, centre, kBandwidthHertz[f]);
            // Breath is heard through the upper resonances mostly.
            if (f > 0) value += kFormantLevels[f] * breathMouth[f].Filter(puff, centre, 2 * kBandwidthHertz[f]);
        }
        for (LowPass& filter : lips) value = filter.Filter(value);
        const double released = std::max(0.0, 1 - (1 - share) / kReleaseShare);
        samples.values[i] = static_cast<float>(value * std::min(1.0, time / kOnsetSeconds) *
                                               std::pow(10, -kReleaseDecibels * released / 20));
    }
    return samples;
}
