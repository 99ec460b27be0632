#include "bake/sound/samples.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace {

constexpr double kInaudibleDecibels = -54;
constexpr double kFadeInSeconds = 0.0005;
constexpr double kFadeOutSeconds = 0.012;
constexpr double kCrossFadeSeconds = 0.25;
constexpr double kTailWindowSeconds = 0.01;
constexpr double kTailFadeSeconds = 0.03;
/// Peaks above the knee bend towards the ceiling, which leaves the encoder room to overshoot.
constexpr float kKnee = 0.38f;
constexpr float kCeiling = kPeakCeiling;
/// How far a peak may be driven into the bend; a sound that would need more stays quieter instead.
constexpr float kMaxDrivenPeak = 1.3f;
/// Ears and small speakers make little of what lies below this, so it counts for less when levelling.
constexpr double kWeightingHertz = 120;
constexpr double kRumbleHertz = 30;
/// How much of a sound's end counts as the moment it stops, in windows of what length: enough that a fade of a few
/// milliseconds doesn't hide a cut.
constexpr double kEndSeconds = 0.02;
constexpr double kEndWindowSeconds = 0.01;
/// A decay that lets a sound die away lasts this share of it, within these bounds, and falls this far each time.
constexpr double kDecayShare = 0.2;
constexpr double kShortestDecaySeconds = 0.03;
constexpr double kLongestDecaySeconds = 0.08;
constexpr double kDecayStepDecibels = 6;
/// Where the bands part whose sides are evened on their own: the bass, the low parts, the melodies, and the rest.
constexpr double kCentredBandsHertz[] = {150, 600, 2500};

/// The factor of a one-pole low-pass filter.
double Smoothing(double hertz) {
    return 1 - std::exp(-2 * std::numbers::pi * hertz / kSampleRate);
}

std::size_t FramesIn(double seconds) {
    return static_cast<std::size_t>(std::llround(seconds * kSampleRate));
}

double LoudestRms(const Samples& samples, double windowSeconds) {
    const double smoothing = Smoothing(kWeightingHertz);
    const std::size_t window = FramesIn(windowSeconds) * samples.channels;
    std::vector<double> lows(samples.channels);
    std::vector<double> energy{0};
    double loudest = 0;
    for (std::size_t i = 0; i < samples.values.size(); ++i) {
        double& low = lows[i % samples.channels];
        low += smoothing * (samples.values[i] - low);
        energy.push_back(energy.back() + std::pow(samples.values[i] - low, 2));
        loudest = std::max(loudest, energy.back() - energy[i + 1 - std::min(window, i + 1)]);
    }
    return std::sqrt(loudest / static_cast<double>(window));
}

}  // namespace

float FromDecibels(double decibels) {
    return static_cast<float>(std::pow(10, decibels / 20));
}

float Samples::Peak() const {
    float peak = 0;
    for (const float value : values) peak = std::max(peak, std::abs(value));
    return peak;
}

void Samples::Scale(float factor) {
    for (float& value : values) value *= factor;
}

void Samples::ScaleToPeak(float peak) {
    const float present = Peak();
    if (present < 1e-5f) throw std::runtime_error("it makes no sound");
    Scale(peak / present);
}

void Samples::Resize(double seconds) {
    values.resize(FramesIn(seconds) * channels);
}

void Samples::Add(const Samples& other, double atSeconds, float factor) {
    const std::size_t start = FramesIn(atSeconds) * channels;
    values.resize(std::max(values.size(), start + other.values.size()));
    for (std::size_t i = 0; i < other.values.size(); ++i) values[start + i] += other.values[i] * factor;
}

void Samples::RemoveRumble() {
    const auto smoothing = static_cast<float>(Smoothing(kRumbleHertz));
    float low = 0;
    for (float& value : values) {
        low += smoothing * (value - low);
        value -= low;
    }
}

void Samples::TrimAndFade() {
    const float floor = Peak() * FromDecibels(kInaudibleDecibels);
    std::size_t end = values.size();
    while (end > 0 && std::abs(values[end - 1]) <= floor) --end;
    values.resize((end + channels - 1) / channels * channels);

    const double seconds = Seconds();
    const double fadeOut = std::min(kFadeOutSeconds, seconds / 4);
    for (std::size_t i = 0; i < values.size(); ++i) {
        const double time = static_cast<double>(i / channels) / kSampleRate;
        values[i] *= static_cast<float>(std::min({1.0, time / kFadeInSeconds, (seconds - time) / fadeOut}));
    }
}

void Samples::TrimTail(double decibels) {
    const std::size_t window = FramesIn(kTailWindowSeconds) * channels;
    const double floor = std::pow(10, decibels / 10);
    const std::size_t whole = values.size() / window * window;
    std::size_t end = whole;
    for (; end >= window; end -= window) {
        double energy = 0;
        for (std::size_t i = end - window; i < end; ++i) energy += values[i] * values[i];
        if (energy / static_cast<double>(window) > floor) break;
    }
    if (end == 0 || end == whole) return;
    values.resize(end);
    const std::size_t fade = std::min(FramesIn(kTailFadeSeconds), Frames() / 2);
    for (std::size_t frame = 0; frame < fade; ++frame) {
        for (int c = 0; c < channels; ++c)
            values[end - (frame + 1) * channels + c] *= static_cast<float>(frame) / static_cast<float>(fade);
    }
}

double Samples::EndDecibels() const {
    const std::size_t window = FramesIn(kEndWindowSeconds) * channels;
    const std::size_t end = std::min(values.size(), FramesIn(kEndSeconds) * channels);
    // A step of a tenth of the window is fine enough for a level.
    const std::size_t step = std::max<std::size_t>(window / 10 / channels, 1) * channels;
    double loudest = 0;
    for (std::size_t from = values.size() - end; from + window <= values.size(); from += step) {
        double energy = 0;
        for (std::size_t i = from; i < from + window; ++i) energy += values[i] * values[i];
        loudest = std::max(loudest, energy / static_cast<double>(window));
    }
    return loudest > 0 ? 10 * std::log10(loudest) : -200;
}

void Samples::EndInDecay(double decibels) {
    const double decay =
        std::min(std::clamp(kDecayShare * Seconds(), kShortestDecaySeconds, kLongestDecaySeconds), Seconds() / 2);
    const std::size_t frames = FramesIn(decay), start = Frames() - frames;
    // Each pass bends the same stretch further, so that however loud the end was, the decay is one even slope.
    for (int pass = 0; pass < 30 && EndDecibels() > decibels; ++pass) {
        for (std::size_t frame = 0; frame < frames; ++frame) {
            const float factor =
                FromDecibels(-kDecayStepDecibels * static_cast<double>(frame + 1) / static_cast<double>(frames));
            for (int c = 0; c < channels; ++c) values[(start + frame) * channels + c] *= factor;
        }
    }
}

void Samples::Centre() {
    if (channels != 2) return;
    // Split into bands, each through a Butterworth low-pass run forwards and then backwards, which shifts no phase:
    // what is left once a band is taken away is exactly the rest, and the bands add up to the whole again.
    std::vector<std::vector<float>> bands;
    std::vector<float> rest = values;
    for (const double hertz : kCentredBandsHertz) {
        const double w = 2 * std::numbers::pi * hertz / kSampleRate, alpha = std::sin(w) / std::sqrt(2.0);
        const double c = std::cos(w), a0 = 1 + alpha;
        const double b0 = (1 - c) / 2 / a0, b1 = (1 - c) / a0, a1 = -2 * c / a0, a2 = (1 - alpha) / a0;
        std::vector<float> band = rest;
        for (int channel = 0; channel < 2; ++channel) {
            for (const bool backwards : {false, true}) {
                double s1 = 0, s2 = 0;
                for (std::size_t n = 0; n < Frames(); ++n) {
                    float& value = band[(backwards ? Frames() - 1 - n : n) * 2 + channel];
                    const double y = b0 * value + s1;
                    s1 = b1 * value - a1 * y + s2;
                    s2 = b0 * value - a2 * y;
                    value = static_cast<float>(y);
                }
            }
        }
        for (std::size_t i = 0; i < rest.size(); ++i) rest[i] -= band[i];
        bands.push_back(std::move(band));
    }
    bands.push_back(std::move(rest));
    // Each band's two sides are brought to their mean energy, so that the bass stands in the middle and every part
    // above it is balanced by another, and the whole is as loud as it was.
    std::ranges::fill(values, 0.0f);
    for (const std::vector<float>& band : bands) {
        std::array<double, 2> energy{};
        for (std::size_t i = 0; i < band.size(); ++i) energy[i % 2] += static_cast<double>(band[i]) * band[i];
        const double mean = (energy[0] + energy[1]) / 2;
        std::array<float, 2> gain{1, 1};
        for (int side = 0; side < 2; ++side)
            if (energy[side] > 0) gain[side] = static_cast<float>(std::sqrt(mean / energy[side]));
        for (std::size_t i = 0; i < band.size(); ++i) values[i] += gain[i % 2] * band[i];
    }
}

void Samples::CrossFadeEnds() {
    const std::size_t overlap = FramesIn(std::min(kCrossFadeSeconds, Seconds() / 5)) * channels;
    const std::size_t length = values.size() - overlap;
    for (std::size_t i = 0; i < overlap; ++i) {
        const float angle = std::numbers::pi_v<float> / 2 * static_cast<float>(i) / static_cast<float>(overlap);
        values[i] = values[i] * std::sin(angle) + values[length + i] * std::cos(angle);
    }
    values.resize(length);
}

void Samples::Fold(double seconds) {
    const std::size_t length = FramesIn(seconds) * channels;
    for (std::size_t i = length; i < values.size(); ++i) values[i % length] += values[i];
    values.resize(length);
}

void Samples::Level(double decibels, double windowSeconds) {
    ScaleToPeak(1);
    Scale(std::min(static_cast<float>(FromDecibels(decibels) / LoudestRms(*this, windowSeconds)), kMaxDrivenPeak));
    constexpr float kBend = kCeiling - kKnee;
    for (float& value : values) {
        const float over = std::abs(value) - kKnee;
        if (over > 0) value = std::copysign(kKnee + kBend * std::tanh(over / kBend), value);
    }
}
