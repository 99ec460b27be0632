#pragma once

#include <cstddef>
#include <vector>

constexpr int kSampleRate = 44100;
/// What a finished sound's peaks bend towards, and what no baked clip's peak may pass once encoded.
constexpr float kPeakCeiling = 0.6f;

/// A stretch of sound, its channels interleaved, and the arithmetic that finishes it.
struct Samples {
    std::size_t Frames() const { return values.size() / channels; }
    double Seconds() const { return static_cast<double>(Frames()) / kSampleRate; }
    float Peak() const;

    void Scale(float factor);
    /// Throws if there is only silence.
    void ScaleToPeak(float peak);
    void Resize(double seconds);
    /// Mixes in another with as many channels, growing as needed.
    void Add(const Samples& other, double atSeconds, float factor);

    /// Takes the offset and the inaudible lows out of a mono sound: they only use up headroom.
    void RemoveRumble();
    /// Cuts the inaudible tail and fades both ends, so that neither clicks.
    void TrimAndFade();
    /// Cuts a finished sound where it falls below `decibels` (dBFS, over a hundredth of a second) for good, and fades
    /// out what comes before the cut: a tail that nobody hears would only hold a source of the game's pool.
    void TrimTail(double decibels);
    /// The loudest hundredth of a second of the last two, in dBFS RMS over all channels: how loud a sound still is as
    /// it stops.
    double EndDecibels() const;
    /// Lets a finished sound that still sounds as it stops die away: its end is bent down along a decay that falls
    /// evenly in decibels, over a stretch that grows with its length, until `EndDecibels` is at most `decibels`.
    void EndInDecay(double decibels);
    /// Evens a stereo sound's two sides in a few bands, each on its own, so that the bass stands in the middle and
    /// the parts above it lean neither way; the whole stays as loud.
    void Centre();
    /// Makes a loop of a steady sound by blending its end into its start.
    void CrossFadeEnds();
    /// Makes a loop of exactly this length by laying whatever rings on past it over the start.
    void Fold(double seconds);
    /// Brings the loudest stretch of `windowSeconds` to `decibels` RMS, rounding off peaks rather than clipping them.
    void Level(double decibels, double windowSeconds);

    std::vector<float> values;
    int channels = 1;
};

float FromDecibels(double decibels);
