#include "engine/audio/peak_limiter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

float Sinc(float x) {
    if (x == 0) return 1;
    const float at = std::numbers::pi_v<float> * x;
    return std::sin(at) / at;
}

/// So close to full volume that the last step to it, 0.001 dB, is not heard.
constexpr double kAlmostWhole = 1e-4;

}  // namespace

PeakLimiter::PeakLimiter(int channels, int rate)
    : channels_(channels),
      attackFrames_(std::max(1, static_cast<int>(std::lround(kAttackSeconds * static_cast<float>(rate))))),
      ceiling_(std::pow(10.0f, kCeilingDb / 20)),
      releaseStep_(1 - std::exp(-1 / (kReleaseSeconds * static_cast<double>(rate)))),
      recent_(static_cast<std::size_t>(2 * kTapsEachSide * channels)),
      delay_(static_cast<std::size_t>(LatencyFrames() * channels)),
      held_(static_cast<std::size_t>(attackFrames_ + 1), 1.0),
      needed_(held_.size(), 1.0f),
      heldSum_(static_cast<double>(held_.size())) {
    // A windowed sinc for each point between two samples.
    for (int point = 1; point <= kBetween; ++point) {
        const float along = static_cast<float>(point) / (kBetween + 1);
        float sum = 0;
        for (int tap = 0; tap < 2 * kTapsEachSide; ++tap) {
            const float distance = along - static_cast<float>(tap - (kTapsEachSide - 1));
            const float weight = Sinc(distance) * Sinc(distance / kTapsEachSide);
            taps_.push_back(weight);
            sum += weight;
        }
        float reach = 0;
        for (auto it = taps_.end() - 2 * kTapsEachSide; it != taps_.end(); ++it) {
            *it /= sum;
            reach += std::abs(*it);
        }
        overshoot_ = std::max(overshoot_, reach);
    }
}

float PeakLimiter::NeededGain() const {
    // Most of the time no sample around is anywhere near loud enough for the wave between them to reach the ceiling.
    if (loudRecent_ == 0) return 1;
    const int frames = 2 * kTapsEachSide;
    float peak = 0;
    for (int channel = 0; channel < channels_; ++channel) {
        const auto sample = [&](int frame) {
            return recent_[static_cast<std::size_t>(((recentAt_ + frame) % frames) * channels_ + channel)];
        };
        peak = std::max(peak, std::abs(sample(kTapsEachSide - 1)));
        for (int point = 0; point < kBetween; ++point) {
            const float* weights = &taps_[static_cast<std::size_t>(point * frames)];
            float between = 0;
            for (int tap = 0; tap < frames; ++tap) between += weights[tap] * sample(tap);
            peak = std::max(peak, std::abs(between));
        }
    }
    return peak > ceiling_ ? ceiling_ / peak : 1;
}

// The volume applied to a frame is the mean of the recovered volumes over the frames up to `attackFrames_` after it,
// each of which is no more than what any frame in the `attackFrames_` before it needs: so the frame gets no more than
// it needs itself, and the volume moves along straight lines.
float PeakLimiter::Gain(float needed) {
    float& slot = needed_[static_cast<std::size_t>(heldAt_)];
    neededBelowOne_ += (needed < 1) - (slot < 1);
    slot = needed;
    const float lowest = neededBelowOne_ > 0 ? *std::ranges::min_element(needed_) : 1;
    recovered_ = std::min<double>(lowest, recovered_ + (1 - recovered_) * releaseStep_);
    if (1 - recovered_ < kAlmostWhole) recovered_ = 1;

    double& held = held_[static_cast<std::size_t>(heldAt_)];
    heldBelowOne_ += (recovered_ < 1) - (held < 1);
    heldSum_ += recovered_ - held;
    held = recovered_;
    heldAt_ = (heldAt_ + 1) % static_cast<int>(held_.size());
    if (heldBelowOne_ == 0) {
        // Exactly whole again, so that what needs no limiting passes through as it is.
        heldSum_ = static_cast<double>(held_.size());
        return 1;
    }
    return static_cast<float>(heldSum_ / static_cast<double>(held_.size()));
}

void PeakLimiter::Process(std::span<float> samples) {
    const int recentFrames = 2 * kTapsEachSide;
    for (std::size_t frame = 0; frame + channels_ <= samples.size(); frame += channels_) {
        float* in = &samples[frame];
        float* oldest = &recent_[static_cast<std::size_t>(recentAt_ * channels_)];
        for (int channel = 0; channel < channels_; ++channel) {
            loudRecent_ += Loud(in[channel]) - Loud(oldest[channel]);
            oldest[channel] = in[channel];
        }
        recentAt_ = (recentAt_ + 1) % recentFrames;
        const float gain = Gain(NeededGain());

        float* waiting = &delay_[static_cast<std::size_t>(delayAt_ * channels_)];
        for (int channel = 0; channel < channels_; ++channel) std::swap(in[channel], waiting[channel]);
        for (int channel = 0; channel < channels_; ++channel) in[channel] *= gain;
        delayAt_ = (delayAt_ + 1) % LatencyFrames();
    }
}
