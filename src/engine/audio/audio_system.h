#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/audio/audio_channel.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/clip_lengths.h"
#include "engine/audio/loopback.h"
#include "engine/core/current.h"

class AudioDevice;

class ClipDecoder;
struct Playback;

/// Knows the clips, advances what is playing once a tick, and makes it heard if there is a device.
///
/// The ticks decide when a playing ends, but the device decides when it falls silent: a clip heard a tick late, or on
/// speakers whose clock runs a little apart from the ticks, still sounds to its last sample after its playing has
/// ended. And a playing let go of while it sounds, stopped, replaced or destroyed, fades out over `kFadeSeconds`
/// rather than drop to silence mid-wave, which is heard as a click.
class AudioSystem : public Current<AudioSystem> {
public:
    /// How long a sound that is stopped takes to fall silent.
    static constexpr float kFadeSeconds = 0.05f;

    /// With no sound card to be had, the game plays silently.
    explicit AudioSystem(bool openSpeakers);
    ~AudioSystem();

    void Tick();
    /// Silences the device and holds its place, for as long as the game is in the background.
    void SetSuspended(bool suspended);

    /// How many clips are still being decoded ahead.
    int DecodingAhead() const;

    /// Sends the sound of a silent system to a device that the caller reads with `AudioDevice::Render`.
    AudioDevice& OpenLoopback(Loopback loopback = {});
    /// Has every clip sound on the very tick it was asked for, the tick waiting for its decoding if need be, rather
    /// than a tick late when it isn't ready: a recording then comes out the same every time.
    void SetWaitForSamples(bool wait) { waitForSamples_ = wait; }

private:
    friend class AudioClip;
    friend class AudioSource;

    /// Empty, without complaint, if there is none.
    AudioClip Find(std::string_view name);
    std::shared_ptr<Playback> Start(AudioClip clip, float delaySeconds);
    /// Takes what is still heard of a playing whose holder lets go of it, to fade it out.
    void LetGo(Playback& playback);
    void Advance(Playback& playback);
    bool SamplesReady(Playback& playback);
    void ReadLengthsAhead();
    void DecodeAllAhead();
    /// Nothing until the lengths read ahead have reached this clip.
    std::optional<float> KnownLength(const std::string& name) const { return lengths_.Find(name); }

    std::unique_ptr<AudioDevice> device_;
    /// Goes before the device, which keeps its context current until then.
    std::unique_ptr<ClipDecoder> decoder_;
    ClipLengths lengths_;
    std::map<std::string, AudioClip, std::less<>> clips_;
    std::vector<std::weak_ptr<Playback>> playbacks_;
    /// What is still heard of playings that have ended or been let go of: each plays on to its end or, if faded,
    /// until its volume has reached nothing.
    struct Tail {
        std::unique_ptr<AudioChannel> channel;
        AudioChannel::Controls controls;
        /// Ticks since it began, or since its fade began.
        int ticks = 0;
        /// The fade's length and the volume that it starts from; no ticks for a clip left to play to its end.
        int fadeTicks = 0;
        float fadeFrom = 0;
    };
    void AdvanceTail(Tail& tail);

    bool waitForSamples_ = false;
    /// The device mixes only when asked, so that nothing is late that the tick waits for.
    bool loopback_ = false;
    /// Last, since their sources hold the decoder's buffers.
    std::vector<Tail> tails_;
};
