#pragma once

#include <AL/alc.h>

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/audio/loopback.h"
#include "engine/audio/peak_limiter.h"

/// An open OpenAL output. The speakers are fed by SDL from a device that OpenAL mixes on request, through the same
/// limiter as a loopback device, so that a player hears the mix that the driver records; where SDL opens no output,
/// OpenAL's own is used, with its limiter, which only keeps the samples from full scale.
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
    /// The next samples of a loopback device, its channels interleaved, through its limiter if it has one.
    std::vector<float> Render(int frames);
    int Channels() const { return channels_; }

private:
    static std::unique_ptr<AudioDevice> Start(ALCdevice* device, std::vector<int> attributes, int channels,
                                              bool limiter);
    static std::unique_ptr<AudioDevice> OpenThroughSdl();
    /// SDL's thread asks for the next samples.
    static void Pull(void* self, unsigned char* stream, int bytes);

    ALCdevice* device_;
    ALCcontext* context_;
    int channels_;
    /// A device that OpenAL mixes on request has this in place of OpenAL's own, which only keeps samples from full
    /// scale and lets the wave between them go over.
    std::unique_ptr<PeakLimiter> limiter_;
    /// SDL's output, when it is the one that asks.
    std::uint32_t output_ = 0;
};
