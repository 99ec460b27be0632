/*
 * Feeds synthetic sounds through a PeakLimiter and measures what comes out. Tone, Crowd and Noise
 * build the samples at 44100 Hz, and Limited passes them through a fresh limiter piece by piece,
 * with silence on the end. One test bounds the true peak of loud input from both sides; the other
 * compares output with input sample for sample, shifted by the latency, around a loud burst.
 */
#include "engine/audio/peak_limiter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>
#include <vector>

#include "support/true_peak.h"

namespace {

constexpr int kRate = 44100;
constexpr int kTickFrames = kRate / 60;

/// Through the limiter a tick at a time, as the device renders, and on for the limiter's latency.
std::vector<float> Limited(std::vector<float> samples, int channels) {
    PeakLimiter limiter(channels, kRate);
    // The output lags the input by the latency, so the last frames would stay inside the limiter
    // without these zeros to push them out. The result is longer than the input by as much.
    samples.resize(samples.size() + static_cast<std::size_t>(limiter.LatencyFrames() * channels));
    // A stereo step is 735 * 2 = 1470 floats, so no frame is split between two calls. The last
    // piece is cut to what is left, as a span may not reach past the end.
    for (std::size_t at = 0; at < samples.size(); at += kTickFrames * channels) {
        limiter.Process(
            std::span(samples).subspan(at, std::min<std::size_t>(kTickFrames * channels, samples.size() - at)));
    }
    return samples;
}

std::vector<float> Tone(float seconds, float hertz, float amplitude, float phase, int channels) {
    std::vector<float> samples;
    for (int frame = 0; frame < seconds * kRate; ++frame) {
        const float value = amplitude * std::sin(2 * std::numbers::pi_v<float> * hertz * frame / kRate + phase);
        for (int channel = 0; channel < channels; ++channel) samples.push_back(value);
    }
    return samples;
}

/// Thirty hits of one clip, in phase and a few milliseconds apart, each a low thud with a crack on top.
std::vector<float> Crowd() {
    std::vector<float> samples(kRate, 0);
    for (int hit = 0; hit < 30; ++hit) {
        for (int frame = 0; frame < kRate / 4; ++frame) {
            const float t = static_cast<float>(frame) / kRate;
            const float value = 0.5f * std::exp(-t * 18) *
                                (std::sin(2 * std::numbers::pi_v<float> * 110 * t) +
                                 0.4f * std::sin(2 * std::numbers::pi_v<float> * 5300 * t));
            // Hits overlap and add up, which is what takes the sum over full scale. The last one
            // ends at 29 * 130 + 11025 = 14795, well inside the 44100 samples.
            samples[static_cast<std::size_t>(hit * 130 + frame)] += value;
        }
    }
    return samples;
}

// Stereo, with each channel drawn on its own. The seed is fixed, so equal arguments give equal
// samples and a failure repeats.
std::vector<float> Noise(float seconds, float amplitude) {
    std::mt19937 generator(7);
    std::uniform_real_distribution<float> uniform(-amplitude, amplitude);
    std::vector<float> samples(static_cast<std::size_t>(seconds * kRate * 2));
    for (float& sample : samples) sample = uniform(generator);
    return samples;
}

TEST(PeakLimiter, NothingOverTheCeilingGetsOutBetweenSamplesEither) {
    const struct {
        const char* what;
        std::vector<float> samples;
        int channels;
    } cases[] = {
        // Its samples stand at 0.92, while the wave between them reaches 1.3.
        {"a tone that peaks between its samples", Tone(0.5f, kRate / 4.0f, 1.3f, std::numbers::pi_v<float> / 4, 2), 2},
        {"a crowd of hits in phase, nine times full scale", Crowd(), 1},
        {"a lone click",
         [] {
             std::vector<float> click(kRate / 10, 0);
             click[2000] = 2;
             return click;
         }(),
         1},
        {"noise at full scale", Noise(0.5f, 1), 2},
    };
    for (const auto& c : cases) {
        const std::vector<float> out = Limited(c.samples, c.channels);
        const float peak = TruePeakDb(out, c.channels);
        EXPECT_LE(peak, -1) << c.what;
        // A limiter, not a fader: what it lets through stays near the ceiling.
        EXPECT_GT(peak, -6) << c.what;
    }
}

TEST(PeakLimiter, WhatStaysUnderTheCeilingComesOutAsItWentInOnceAPeakHasPassed) {
    std::vector<float> samples = Noise(0.5f, 0.2f);
    const std::vector<float> loud = Tone(0.05f, 300, 3, 0, 2);
    const std::vector<float> after = Noise(1.5f, 0.2f);
    samples.insert(samples.end(), loud.begin(), loud.end());
    samples.insert(samples.end(), after.begin(), after.end());

    const std::vector<float> out = Limited(samples, 2);
    const auto latency = static_cast<std::size_t>(PeakLimiter(2, kRate).LatencyFrames() * 2);
    const auto same = [&](std::size_t from, std::size_t to) {
        for (std::size_t i = from; i < to; ++i) {
            // Compared exactly: a gain that is merely close to one fails.
            if (out[i + latency] != samples[i]) return false;
        }
        return true;
    };
    // The 10 ms ahead of the tone, where the gain may already be falling, are left out of the
    // exact part: 44100 - 882 = 43218.
    const std::size_t loudStart = Noise(0.5f, 0.2f).size() - 2 * kRate / 100;
    EXPECT_TRUE(same(0, loudStart));
    EXPECT_FALSE(same(loudStart, loudStart + loud.size()));
    // Recovered within a second of the peak.
    EXPECT_TRUE(same(samples.size() - after.size() / 3, samples.size()));
}

}  // namespace
