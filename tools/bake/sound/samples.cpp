#include "bake/sound/samples.h"

#include <algorithm>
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
constexpr float kCeiling = 0.6f;
/// How far a peak may be driven into the bend; a sound that would need more stays quieter instead.
constexpr float kMaxDrivenPeak = 1.3f;
/// Ears and small speakers make little of what lies below this, so it counts for less when levelling.
constexpr double kWeightingHertz = 120;
constexpr double kRumbleHertz = 30;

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
