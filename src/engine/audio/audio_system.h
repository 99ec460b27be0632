#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/clip_lengths.h"
#include "engine/audio/loopback.h"
#include "engine/core/current.h"

class AudioDevice;

class ClipDecoder;
struct Playback;

/// Knows the clips, advances what is playing once a tick, and makes it heard if there is a device.
class AudioSystem : public Current<AudioSystem> {
public:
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
    bool waitForSamples_ = false;
    /// The device mixes only when asked, so that nothing is late that the tick waits for.
    bool loopback_ = false;
};
