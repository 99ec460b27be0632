#define AL_ALEXT_PROTOTYPES
#include "engine/audio/audio_device.h"

#include <AL/alext.h>

std::unique_ptr<AudioDevice> AudioDevice::OpenSpeakers() {
    return Start(alcOpenDevice(nullptr), {}, 2, true);
}

std::unique_ptr<AudioDevice> AudioDevice::OpenLoopback(Loopback loopback) {
    return Start(alcLoopbackOpenDeviceSOFT(nullptr),
                 {ALC_FORMAT_CHANNELS_SOFT, loopback.channels == 2 ? ALC_STEREO_SOFT : ALC_MONO_SOFT,
                  ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, kLoopbackRate},
                 loopback.channels == 2 ? 2 : 1, loopback.limiter);
}

std::unique_ptr<AudioDevice> AudioDevice::Start(ALCdevice* device, std::vector<int> attributes, int channels,
                                                bool limiter) {
    if (!device) return nullptr;
    // Nothing is placed in space, so headphone filtering would only colour it; a pile of blasts must not clip.
    attributes.insert(attributes.end(), {ALC_HRTF_SOFT, ALC_FALSE, ALC_OUTPUT_LIMITER_SOFT, limiter, 0});
    ALCcontext* context = alcCreateContext(device, attributes.data());
    if (!context) {
        alcCloseDevice(device);
        return nullptr;
    }
    alcMakeContextCurrent(context);
    return std::make_unique<AudioDevice>(device, context, channels);
}

AudioDevice::~AudioDevice() {
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
}

void AudioDevice::SetSuspended(bool suspended) {
    if (suspended) {
        alcDevicePauseSOFT(device_);
    } else {
        alcDeviceResumeSOFT(device_);
    }
}

void AudioDevice::Fill(unsigned buffer, int channels, int rate, std::span<const std::int16_t> samples) {
    alBufferData(buffer, channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(samples.size_bytes()), rate);
}

std::vector<float> AudioDevice::Render(int frames) {
    std::vector<float> samples(static_cast<std::size_t>(frames) * channels_);
    alcRenderSamplesSOFT(device_, samples.data(), frames);
    return samples;
}
