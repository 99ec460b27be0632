#pragma once

#include <cmath>
#include <span>
#include <vector>

/// Holds a mix of any number of sounds under a ceiling of true peak: the level that the wave reaches between its
/// samples too, which a speaker's converter draws out and a sum of in-phase hits overshoots. It looks ahead, so that
/// the volume has already come down, along a straight line, when a peak arrives, and comes back up slowly after it;
/// a mix that stays under the ceiling passes through untouched, only later by `LatencyFrames`.
class PeakLimiter {
public:
    /// Under the -1 dBFS that a mix must keep to, by as much as this estimate of the peaks between samples may fall
    /// short of a finer one.
    static constexpr float kCeilingDb = -1.1f;
    /// How long the volume takes to come down before a peak.
    static constexpr float kAttackSeconds = 0.004f;
    /// How long it takes to recover most of the way after one.
    static constexpr float kReleaseSeconds = 0.1f;

    PeakLimiter(int channels, int rate);

    /// Limits interleaved samples in place; what comes out is what went in `LatencyFrames` earlier.
    void Process(std::span<float> samples);
    int LatencyFrames() const { return attackFrames_ + kTapsEachSide; }

    /// Points between samples at which the wave is estimated, and the samples on each side that each estimate reads:
    /// eight times finer than the samples, as a meter of true peak may read it, and long enough to follow the wave up
    /// to 20 kHz.
    static constexpr int kBetween = 7;
    static constexpr int kTapsEachSide = 24;

private:
    /// The volume that keeps the frame that entered `kTapsEachSide` frames ago, and the wave up to the next one, under
    /// the ceiling.
    float NeededGain() const;
    float Gain(float needed);
    /// Loud enough for the wave near it to reach the ceiling.
    int Loud(float sample) const { return std::abs(sample) * overshoot_ > ceiling_; }

    int channels_;
    int attackFrames_;
    float ceiling_;
    /// In double precision, since the slow recovery's last steps are finer than a float near 1 can take.
    double releaseStep_;
    /// For each point between samples, a weight for each of the samples around it.
    std::vector<float> taps_;
    /// The most that any estimate between samples can exceed the loudest sample that it reads.
    float overshoot_ = 1;

    /// The last frames in, for the estimate between samples; a ring of 2 × `kTapsEachSide` frames.
    std::vector<float> recent_;
    int recentAt_ = 0;
    /// How many of those are loud.
    int loudRecent_ = 0;
    /// The frames waiting to go out; a ring of `LatencyFrames` frames.
    std::vector<float> delay_;
    int delayAt_ = 0;

    /// The last `attackFrames_` + 1 needed volumes after the slow recovery, whose mean is the volume applied, and the
    /// smallest of the unrecovered ones over as many frames.
    std::vector<double> held_;
    std::vector<float> needed_;
    int neededBelowOne_ = 0;
    int heldAt_ = 0;
    double heldSum_ = 0;
    int heldBelowOne_ = 0;
    double recovered_ = 1;
};
