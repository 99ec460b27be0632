#pragma once

#include <cmath>
#include <numbers>
#include <span>

/// The highest level, in dBFS, that a wave of interleaved samples reaches between its samples too, read eight times
/// finer than the samples with a long windowed sinc, as a meter of true peak does.
inline float TruePeakDb(std::span<const float> samples, int channels) {
    constexpr int kFiner = 8;
    constexpr int kSide = 32;
    const auto weight = [](double distance) {
        if (distance == 0) return 1.0;
        const double x = std::numbers::pi * distance;
        const double window = 0.42 + 0.5 * std::cos(x / kSide) + 0.08 * std::cos(2 * x / kSide);
        return std::sin(x) / x * window;
    };
    const auto frames = static_cast<std::ptrdiff_t>(samples.size() / channels);
    double peak = 0;
    for (int channel = 0; channel < channels; ++channel) {
        for (std::ptrdiff_t frame = 0; frame < frames; ++frame) {
            for (int step = 0; step < kFiner; ++step) {
                const double at = static_cast<double>(frame) + static_cast<double>(step) / kFiner;
                double value = 0;
                for (std::ptrdiff_t tap = frame - kSide + 1; tap <= frame + kSide; ++tap) {
                    if (tap >= 0 && tap < frames) value += samples[tap * channels + channel] * weight(at - tap);
                }
                peak = std::max(peak, std::abs(value));
            }
        }
    }
    return static_cast<float>(20 * std::log10(std::max(peak, 1e-12)));
}
