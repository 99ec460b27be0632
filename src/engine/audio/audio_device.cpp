/*
 * Opens an OpenAL device and carries its mix to the speakers or to the caller. For the speakers,
 * SDL is tried first: its callback pulls blocks from a loopback device and limits them in place;
 * if that fails, OpenAL's default device plays by itself. Both ways, and the caller's own loopback
 * device, go through `Start`, which makes the context current. A non-zero `output_` tells
 * suspension and destruction that SDL does the pulling. The macro stands before the includes
 * because `alext.h` declares the extension functions only where it is defined.
 */
#define AL_ALEXT_PROTOTYPES
#include "engine/audio/audio_device.h"

#include <AL/alext.h>
#include <SDL.h>

namespace {

/// Frames that SDL asks for at a time: 23 ms, which a busy machine keeps up with.
constexpr int kSpeakerFrames = 1024;

std::vector<int> LoopbackAttributes(int channels) {
    // The list has no closing zero here, since `Start` appends more attributes and then the zero.
    return {ALC_FORMAT_CHANNELS_SOFT,
            channels == 2 ? ALC_STEREO_SOFT : ALC_MONO_SOFT,
            ALC_FORMAT_TYPE_SOFT,
            ALC_FLOAT_SOFT,
            ALC_FREQUENCY,
            AudioDevice::kLoopbackRate};
}

}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::OpenSpeakers() {
    if (auto device = OpenThroughSdl()) return device;
    return Start(alcOpenDevice(nullptr), {}, 2, true);
}

std::unique_ptr<AudioDevice> AudioDevice::OpenThroughSdl() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
    auto device = Start(alcLoopbackOpenDeviceSOFT(nullptr), LoopbackAttributes(2), 2, false);
    if (!device) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // `Pull` uses the limiter without a null check, so it must exist before the callback can run.
    device->limiter_ = std::make_unique<PeakLimiter>(2, kLoopbackRate);
    SDL_AudioSpec wanted{};
    wanted.freq = kLoopbackRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    wanted.samples = kSpeakerFrames;
    wanted.callback = &AudioDevice::Pull;
    wanted.userdata = device.get();
    // SDL converts to whatever the card takes.
    device->output_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (device->output_ == 0) {
        // `output_` is 0, so the destructor leaves SDL alone and the next line gives the subsystem
        // back just once.
        device.reset();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // SDL opens a device paused, so `Pull` first runs after this, when the limiter and `output_`
    // are set.
    SDL_PauseAudioDevice(device->output_, 0);
    return device;
}

void AudioDevice::Pull(void* self, unsigned char* stream, int bytes) {
    AudioDevice& device = *static_cast<AudioDevice*>(self);
    // A stereo frame of floats takes 8 bytes, so 8192 bytes make 1024 frames.
    const int frames = bytes / static_cast<int>(sizeof(float)) / device.channels_;
    const std::span samples(reinterpret_cast<float*>(stream), static_cast<std::size_t>(frames * device.channels_));
    alcRenderSamplesSOFT(device.device_, samples.data(), frames);
    device.limiter_->Process(samples);
}

std::unique_ptr<AudioDevice> AudioDevice::OpenLoopback(Loopback loopback) {
    const int channels = loopback.channels == 2 ? 2 : 1;
    // The samples are floating point, so a sum above full scale reaches the limiter whole.
    auto device = Start(alcLoopbackOpenDeviceSOFT(nullptr), LoopbackAttributes(channels), channels, false);
    if (device && loopback.limiter) device->limiter_ = std::make_unique<PeakLimiter>(channels, kLoopbackRate);
    return device;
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
    if (output_) {
        // This waits for SDL's thread to leave `Pull`.
        SDL_CloseAudioDevice(output_);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    // OpenAL wants a context released before it is destroyed, and a device closes only once it has
    // no contexts.
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
}

void AudioDevice::SetSuspended(bool suspended) {
    // Pausing SDL stops the calls to `Pull`; nothing is rendered meanwhile, so the mix resumes
    // where it stopped.
    if (output_) {
        SDL_PauseAudioDevice(output_, suspended ? 1 : 0);
    } else if (suspended) {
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
    if (limiter_) limiter_->Process(samples);
    return samples;
}
