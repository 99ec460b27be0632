#pragma once

#include <memory>
#include <optional>

#include "engine/audio/tune_stream.h"

class ClipDecoder;
struct ClipData;

/// One clip sounding on the device. A short clip is decoded once and kept; a long one is streamed, decoded on a
/// thread of its own.
class AudioChannel {
public:
    /// A clip longer than this, in seconds, is streamed.
    static constexpr float kStreamAboveSeconds = 5;

    struct Controls {
        float volume = 1;
        float pitch = 1;
        bool loop = false;
        bool paused = false;
        bool operator==(const Controls&) const = default;
    };

    /// The clip's length must be known. Patient, a stream waits for each piece that the device is to have, so that it
    /// reaches the device on the same ticks however busy the machine is; otherwise a piece that isn't decoded yet is
    /// handed over on a later tick, which the pieces queued ahead cover.
    AudioChannel(ClipDecoder& decoder, ClipData& clip, const Controls& controls, bool patient);
    ~AudioChannel();
    AudioChannel(const AudioChannel&) = delete;
    AudioChannel& operator=(const AudioChannel&) = delete;

    /// Applies the controls and keeps a stream fed; called once a tick. The device glides from one volume to the next
    /// over the samples that it mixes after the change, so that a volume changed tick by tick is a smooth ramp.
    ///
    /// A pause fades the sound out over `kPauseFadeTicks`, holds it, and puts it back where the pause was asked for,
    /// so that on resuming it fades in from there and stays in step with the ticks, which stopped counting at once.
    void Update(const Controls& controls);
    const Controls& Applied() const { return controls_; }
    /// True once the device has played the last of what it was given, or holds it paused.
    bool Silent() const;

    /// As long as a sound that is stopped takes to fall silent.
    static constexpr int kPauseFadeTicks = 3;

private:
    void Pause();
    void Resume();
    void StepFade();
    void ApplyControls();
    void Feed();

    unsigned source_ = 0;
    Controls controls_;
    /// The share of the volume heard, in steps of a tick: it falls to nothing while a pause fades the sound out and
    /// rises again when it resumes.
    int fadeStep_ = kPauseFadeTicks;
    /// Where in its samples the pause found it, if it was sounding.
    std::optional<int> pausedAt_;
    /// The device holds it at `pausedAt_`.
    bool held_ = false;
    std::unique_ptr<TuneStream> stream_;
    /// Taken from the stream and not yet handed over: the start again, for a stream that has ended unless it loops.
    std::optional<TuneStream::Piece> next_;
    bool patient_;
};
