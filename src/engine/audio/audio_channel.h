#pragma once

#include <memory>
#include <vector>

class ClipDecoder;
class OggReader;
struct ClipData;

/// One clip sounding on the device. A short clip is decoded once and kept; a long one is streamed.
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

    /// The clip's length must be known.
    AudioChannel(ClipDecoder& decoder, ClipData& clip, const Controls& controls);
    ~AudioChannel();
    AudioChannel(const AudioChannel&) = delete;
    AudioChannel& operator=(const AudioChannel&) = delete;

    /// Applies the controls and keeps a stream fed.
    void Update(const Controls& controls);

private:
    void ApplyControls();
    void Feed();

    unsigned source_ = 0;
    Controls controls_;
    std::unique_ptr<OggReader> stream_;
};
