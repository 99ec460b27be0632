#pragma once

#include "engine/audio/audio_channel.h"
#include "engine/audio/audio_clip.h"

/// One playing of a clip, which lasts until it ends or its holder lets go of it. Its progress is counted in ticks;
/// the device, if there is one, follows.
struct Playback {
    AudioClip clip;
    AudioChannel::Controls controls;
    float delaySeconds = 0;
    float positionSeconds = 0;
    bool finished = false;
    /// The decoder was asked for its clip on an earlier tick, so the samples are ready or nearly.
    bool clipAsked = false;
    std::unique_ptr<AudioChannel> channel;
};
