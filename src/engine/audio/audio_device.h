#pragma once

#include <AL/alc.h>

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/audio/loopback.h"

/// An open OpenAL output.
class AudioDevice {
public:
    static constexpr int kLoopbackRate = 44100;

    /// The default sound card; null if there is none.
    static std::unique_ptr<AudioDevice> OpenSpeakers();
    /// A device that mixes only when `Render` asks.
    static std::unique_ptr<AudioDevice> OpenLoopback(Loopback loopback = {});

    AudioDevice(ALCdevice* device, ALCcontext* context, int channels)
        : device_(device), context_(context), channels_(channels) {}
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    void SetSuspended(bool suspended);
    /// Gives a buffer these interleaved samples, of one channel or two.
    static void Fill(unsigned buffer, int channels, int rate, std::span<const std::int16_t> samples);
    /// The next samples of a loopback device, its channels interleaved.
    std::vector<float> Render(int frames);
    int Channels() const { return channels_; }

private:
    static std::unique_ptr<AudioDevice> Start(ALCdevice* device, std::vector<int> attributes, int channels,
                                              bool limiter);

    ALCdevice* device_;
    ALCcontext* context_;
    int channels_;
};
