#include "engine/audio/audio_system.h"

#include "engine/audio/audio_device.h"
#include "engine/audio/clip_data.h"
#include "engine/audio/clip_decoder.h"
#include "engine/audio/playback.h"
#include "engine/core/clock.h"
#include "engine/core/content.h"
#include "engine/core/log.h"

AudioSystem::AudioSystem(bool openSpeakers) {
    if (!openSpeakers) return;
    device_ = AudioDevice::OpenSpeakers();
    if (!device_) {
        Log::Warning("no sound device; playing silently");
        return;
    }
    decoder_ = std::make_unique<ClipDecoder>();
}

AudioSystem::~AudioSystem() = default;

AudioDevice& AudioSystem::OpenLoopback(Loopback loopback) {
    if (device_) throw std::logic_error("a sound device is already open");
    device_ = AudioDevice::OpenLoopback(loopback);
    if (!device_) throw std::runtime_error("OpenAL has no loopback device");
    loopback_ = true;
    decoder_ = std::make_unique<ClipDecoder>();
    return *device_;
}

// A short clip whose samples aren't ready is heard a tick after it was asked for, and the decoder has that tick for
// it: only on a machine too busy to decode it within a frame does the tick wait. A delay gives the decoder a head
// start.
bool AudioSystem::SamplesReady(Playback& playback) {
    const ClipData& clip = *playback.clip.data_;
    if (clip.buffer || playback.clipAsked || waitForSamples_ ||
        playback.clip.Length() > AudioChannel::kStreamAboveSeconds)
        return true;
    playback.clipAsked = true;
    return decoder_->Ask({clip.name, Content::Locate("audio/" + clip.name + ".ogg").value_or("")});
}

int AudioSystem::DecodingAhead() const {
    return decoder_ ? decoder_->Pending() : 0;
}

namespace {

/// Every clip with its file, found now, since what is mounted may change while a thread works through them.
std::vector<ClipLengths::Job> EveryClip() {
    std::vector<ClipLengths::Job> clips;
    for (std::string& name : Content::List("audio", ".ogg")) {
        if (auto file = Content::Locate("audio/" + name + ".ogg")) clips.push_back({std::move(name), std::move(*file)});
    }
    return clips;
}

}  // namespace

void AudioSystem::ReadLengthsAhead() {
    lengths_.ReadAhead(EveryClip());
}

void AudioSystem::DecodeAllAhead() {
    ReadLengthsAhead();
    if (!decoder_) return;
    std::vector<ClipDecoder::Job> jobs;
    for (auto& [name, file] : EveryClip()) jobs.push_back({std::move(name), std::move(file)});
    decoder_->DecodeAhead(std::move(jobs));
}

void AudioSystem::SetSuspended(bool suspended) {
    if (device_) device_->SetSuspended(suspended);
}

AudioClip AudioSystem::Find(std::string_view path) {
    const std::string name(path.substr(path.rfind('/') + 1));
    if (const auto known = clips_.find(name); known != clips_.end()) return known->second;
    if (!Content::Locate("audio/" + name + ".ogg")) return {};
    return clips_[name] = AudioClip(std::make_shared<ClipData>(ClipData{name}));
}

std::shared_ptr<Playback> AudioSystem::Start(AudioClip clip, float delaySeconds) {
    auto playback = std::make_shared<Playback>(Playback{.clip = std::move(clip), .delaySeconds = delaySeconds});
    playbacks_.push_back(playback);
    return playback;
}

namespace {

/// A clip that the device holds on to for longer than this after its ticks have run out is faded after all.
constexpr int kLongestTailTicks = 30;

int FadeTicks() {
    return std::max(1, static_cast<int>(std::lround(AudioSystem::kFadeSeconds / Clock::kTickSeconds)));
}

}  // namespace

void AudioSystem::Tick() {
    std::erase_if(playbacks_, [this](const std::weak_ptr<Playback>& held) {
        const auto playback = held.lock();
        if (playback) Advance(*playback);
        return !playback || playback->finished;
    });
    for (Tail& tail : tails_) AdvanceTail(tail);
    std::erase_if(tails_, [](const Tail& tail) { return !tail.channel; });
}

void AudioSystem::LetGo(Playback& playback) {
    if (!playback.channel) return;
    std::unique_ptr<AudioChannel> channel = std::move(playback.channel);
    // A paused sound is silent already, once its pause has faded it out.
    if (channel->Silent()) return;
    const AudioChannel::Controls controls = channel->Applied();
    tails_.push_back(
        {.channel = std::move(channel), .controls = controls, .fadeTicks = FadeTicks(), .fadeFrom = controls.volume});
}

// The device ramps each change of volume over the samples that it mixes next, so a fall of one step a tick is a smooth
// line down to nothing, and the channel goes a tick after it has been mixed at no volume.
void AudioSystem::AdvanceTail(Tail& tail) {
    ++tail.ticks;
    if (tail.fadeTicks == 0 && tail.ticks > kLongestTailTicks) {
        tail.ticks = 1;
        tail.fadeTicks = FadeTicks();
        tail.fadeFrom = tail.controls.volume;
    }
    if (tail.fadeTicks > 0) {
        const int left = tail.fadeTicks - tail.ticks;
        if (left < 0) {
            tail.channel.reset();
            return;
        }
        tail.controls.volume = tail.fadeFrom * static_cast<float>(left) / static_cast<float>(tail.fadeTicks);
    }
    tail.channel->Update(tail.controls);
    if (tail.fadeTicks == 0 && tail.channel->Silent()) tail.channel.reset();
}

void AudioSystem::Advance(Playback& playback) {
    if (playback.channel) playback.channel->Update(playback.controls);
    if (playback.controls.paused) return;
    const bool ready = device_ && !playback.channel && SamplesReady(playback);
    // Half a tick, so that rounding can't make a delay of whole ticks one longer.
    if (playback.delaySeconds > Clock::kTickSeconds / 2) {
        playback.delaySeconds -= Clock::kTickSeconds;
        return;
    }

    if (const float length = playback.clip.Length(); playback.positionSeconds >= length) {
        if (!playback.controls.loop) {
            playback.finished = true;
            if (playback.channel && !playback.channel->Silent()) {
                tails_.push_back({.channel = std::move(playback.channel), .controls = playback.controls});
            }
            playback.channel.reset();
            return;
        }
        playback.positionSeconds -= length;
    }
    if (ready) {
        playback.channel = std::make_unique<AudioChannel>(*decoder_, *playback.clip.data_, playback.controls,
                                                          waitForSamples_ || loopback_);
    }
    playback.positionSeconds += Clock::kTickSeconds * playback.controls.pitch;
}
