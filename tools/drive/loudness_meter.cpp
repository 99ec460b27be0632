/*
 * Measures the loudness, peak and stereo width of interleaved sound, as ITU-R BS.1770 does for
 * loudness. The constructor builds a chain of filters, Add runs each sample through it and stores
 * the energy in steps of a tenth of a second, and Lufs joins the steps into overlapping blocks and
 * averages those that pass two gates. The peak and the width come from the unfiltered samples.
 */
#include "drive/loudness_meter.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

namespace {

constexpr double kStepSeconds = 0.1;
// A block lasts 0.4 seconds and a new one starts with every step, so neighbours share three of
// their four steps.
constexpr int kStepsABlock = 4;
constexpr double kAbsoluteGate = -70;
constexpr double kRelativeGate = -10;
constexpr double kSmallSpeakerHertz = 300;

// A mean square of 0.01 gives -20.691. Silence is answered apart, as the logarithm of 0 is minus
// infinity.
double ToLufs(double meanSquare) {
    return meanSquare > 0 ? -0.691 + 10 * std::log10(meanSquare) : LoudnessMeter::kSilence;
}

double ToDecibels(double ratio) {
    return ratio > 0 ? 20 * std::log10(ratio) : LoudnessMeter::kSilence;
}

}  // namespace

double LoudnessMeter::Biquad::Filter(double x, double state[2]) const {
    const double y = b0 * x + state[0];
    // Uses the old state[1], so it must come before the next line overwrites it. The state belongs
    // to the caller, which lets one filter serve every channel.
    state[0] = b1 * x - a1 * y + state[1];
    state[1] = b2 * x - a2 * y;
    return y;
}

LoudnessMeter::LoudnessMeter(int channels, int rate, Speaker speaker)
    : channels_(channels), stepFrames_(static_cast<int>(std::lround(kStepSeconds * rate))) {
    const double pi = std::numbers::pi;
    const auto highPass = [&](double q) {
        const double w = 2 * pi * kSmallSpeakerHertz / rate, alpha = std::sin(w) / (2 * q), a0 = 1 + alpha;
        const double c = std::cos(w);
        // All five coefficients are divided by a0, which is why Filter needs no a0.
        filters_.push_back({(1 + c) / 2 / a0, -(1 + c) / a0, (1 + c) / 2 / a0, -2 * c / a0, (1 - alpha) / a0});
    };
    // A Butterworth high-pass makes 12 dB an octave; two of them in a row make 24, and take 6 dB at 300 Hz itself.
    if (speaker != Speaker::Full) highPass(std::sqrt(0.5));
    if (speaker == Speaker::SmallSteep) highPass(std::sqrt(0.5));
    // The two stages of the K-weighting, a shelf that lifts the highs by 4 dB and a high-pass near 38 Hz, worked out
    // for this rate from their analogue forms.
    {
        const double f0 = 1681.974450955533, gain = 3.999843853973347, q = 0.7071752369554196;
        const double k = std::tan(pi * f0 / rate), vh = std::pow(10, gain / 20), vb = std::pow(vh, 0.4996667741545416);
        const double a0 = 1 + k / q + k * k;
        filters_.push_back({(vh + vb * k / q + k * k) / a0, 2 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
                            2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0});
    }
    {
        const double f0 = 38.13547087602444, q = 0.5003270373238773;
        const double k = std::tan(pi * f0 / rate), a0 = 1 + k / q + k * k;
        filters_.push_back({1, -2, 1, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0});
    }
    // Two numbers for each filter and channel, so sized once the last filter is in: 4 filters and
    // 2 channels take 16.
    state_.assign(filters_.size() * channels * 2, 0);
}

void LoudnessMeter::Add(std::span<const float> samples) {
    // Takes whole frames only: of 5 stereo samples the last is left out.
    for (std::size_t i = 0; i + channels_ <= samples.size(); i += channels_) {
        for (int c = 0; c < channels_; ++c) {
            const float sample = samples[i + c];
            peak_ = std::max(peak_, std::abs(sample));
            double value = sample;
            for (std::size_t f = 0; f < filters_.size(); ++f)
                value = filters_[f].Filter(value, &state_[(f * channels_ + c) * 2]);
            // The channels' energies are added, not averaged, so the same signal in two channels
            // measures 3 dB louder than in one.
            step_ += value * value;
        }
        if (channels_ == 2) {
            mid_ += std::pow((samples[i] + samples[i + 1]) / 2.0, 2);
            side_ += std::pow((samples[i] - samples[i + 1]) / 2.0, 2);
        }
        ++frames_;
        if (++stepFill_ == stepFrames_) {
            steps_.push_back(std::exchange(step_, 0));
            stepFill_ = 0;
        }
    }
}

double LoudnessMeter::Lufs() const {
    const auto blockFrames = static_cast<double>(stepFrames_ * kStepsABlock);
    // Sound too short for one block is measured without gates, the unfinished step included.
    if (steps_.size() < kStepsABlock) {
        const double energy = std::accumulate(steps_.begin(), steps_.end(), step_);
        return frames_ > 0 ? ToLufs(energy / static_cast<double>(frames_)) : kSilence;
    }
    std::vector<double> blocks;
    for (std::size_t i = 0; i + kStepsABlock <= steps_.size(); ++i) {
        // 10 steps make 7 blocks. A step still being filled is in none of them.
        blocks.push_back(std::accumulate(steps_.begin() + i, steps_.begin() + i + kStepsABlock, 0.0) / blockFrames);
    }
    const auto gatedMean = [&](double gate) {
        double sum = 0;
        int count = 0;
        for (const double block : blocks) {
            // Gated by loudness but averaged as energy, since decibels don't average.
            if (ToLufs(block) > gate) {
                sum += block;
                ++count;
            }
        }
        return count > 0 ? sum / count : 0;
    };
    const double absolute = gatedMean(kAbsoluteGate);
    // The second gate hangs on the first mean: if that is -20 LUFS, only blocks above -30 count. A
    // first mean of 0 says that no block passed.
    return absolute > 0 ? ToLufs(gatedMean(ToLufs(absolute) + kRelativeGate)) : kSilence;
}

double LoudnessMeter::PeakDecibels() const {
    return ToDecibels(peak_);
}

double LoudnessMeter::SideAgainstMid() const {
    // Equal energies give 0 dB. With no side at all the logarithm is minus infinity, which max
    // raises to kSilence.
    return channels_ == 2 && mid_ > 0 ? std::max(kSilence, 10 * std::log10(side_ / mid_)) : kSilence;
}
