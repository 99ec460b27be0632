#pragma once

#include <span>
#include <vector>

/// Measures a stretch of sound as a broadcast loudness meter does: K-weighted, in 400 ms blocks a 100 ms step apart,
/// gated at -70 LUFS and then 10 LU below the mean of what passed, in LUFS. Optionally the sound first goes through a
/// 300 Hz high-pass, which is roughly what a phone's own speaker can play: a gentle one (12 dB an octave) or a steep
/// one (24 dB an octave), as the smallest speakers fall off. It also keeps the sample peak and, for two channels, the
/// energy of the side (left minus right) against the mid.
class LoudnessMeter {
public:
    static constexpr double kSilence = -120;

    enum class Speaker { Full, Small, SmallSteep };

    LoudnessMeter(int channels, int rate, Speaker speaker = Speaker::Full);

    /// Interleaved samples.
    void Add(std::span<const float> samples);

    /// A sound shorter than one block is measured as one block of its own length.
    double Lufs() const;
    /// In dBFS.
    double PeakDecibels() const;
    /// In dB; kSilence for one channel.
    double SideAgainstMid() const;

private:
    struct Biquad {
        double b0, b1, b2, a1, a2;
        double Filter(double x, double state[2]) const;
    };

    int channels_;
    int stepFrames_;
    std::vector<Biquad> filters_;
    /// Two values of state for each filter of each channel.
    std::vector<double> state_;
    /// The weighted energy of each whole step, and of the step in hand.
    std::vector<double> steps_;
    double step_ = 0;
    int stepFill_ = 0;
    long frames_ = 0;
    float peak_ = 0;
    double mid_ = 0;
    double side_ = 0;
};
