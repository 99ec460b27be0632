#include "engine/audio/audio_channel.h"

#include <AL/al.h>

#include <algorithm>

#include "engine/audio/audio_device.h"
#include "engine/audio/clip_data.h"
#include "engine/audio/clip_decoder.h"
#include "engine/core/content.h"

namespace {

/// A stream gains a piece each tick until it is about three seconds ahead, which outlasts the loading of a stage.
constexpr int kPiecesAhead = 16;

ALint Ask(ALuint source, ALenum property) {
    ALint value = 0;
    alGetSourcei(source, property, &value);
    return value;
}

void DropPlayedPieces(ALuint source) {
    for (int played = Ask(source, AL_BUFFERS_PROCESSED); played > 0; --played) {
        ALuint piece = 0;
        alSourceUnqueueBuffers(source, 1, &piece);
        alDeleteBuffers(1, &piece);
    }
}

}  // namespace

AudioChannel::AudioChannel(ClipDecoder& decoder, ClipData& clip, const Controls& controls, bool patient)
    : controls_(controls), patient_(patient) {
    alGenSources(1, &source_);
    if (*clip.seconds > kStreamAboveSeconds) {
        stream_ = std::make_unique<TuneStream>(clip.name, Content::Locate("audio/" + clip.name + ".ogg").value_or(""));
        ApplyControls();
        Feed();
        return;
    }
    if (!clip.buffer) clip.buffer = decoder.Take(clip.name);
    alSourcei(source_, AL_BUFFER, static_cast<ALint>(clip.buffer));
    ApplyControls();
    alSourcePlay(source_);
}

AudioChannel::~AudioChannel() {
    alSourceStop(source_);
    if (stream_) DropPlayedPieces(source_);
    alDeleteSources(1, &source_);
}

void AudioChannel::Update(const Controls& controls) {
    const Controls was = controls_;
    const int step = fadeStep_;
    controls_ = controls;
    if (controls.paused && !was.paused) {
        Pause();
    } else if (!controls.paused && was.paused) {
        Resume();
    } else {
        StepFade();
    }
    if (controls_ != was || fadeStep_ != step) ApplyControls();
    // A stream that is paused keeps the pieces it has, so that its place in them can be put back.
    if (stream_ && !controls_.paused) Feed();
}

void AudioChannel::Pause() {
    if (Ask(source_, AL_SOURCE_STATE) != AL_PLAYING) return;
    pausedAt_ = Ask(source_, AL_SAMPLE_OFFSET);
    fadeStep_ = std::max(fadeStep_ - 1, 0);
}

void AudioChannel::Resume() {
    if (held_) {
        // From nothing, a step up each tick from the next.
        fadeStep_ = 0;
        alSourcef(source_, AL_GAIN, 0);
        alSourcePlay(source_);
        held_ = false;
    }
    pausedAt_.reset();
}

// Once the device has mixed a tick at no volume, it holds the sound and goes back to where the pause began.
void AudioChannel::StepFade() {
    if (!controls_.paused) {
        fadeStep_ = std::min(fadeStep_ + 1, kPauseFadeTicks);
    } else if (fadeStep_ > 0) {
        --fadeStep_;
    } else if (pausedAt_ && !held_) {
        alSourcePause(source_);
        alSourcei(source_, AL_SAMPLE_OFFSET, *pausedAt_);
        held_ = true;
    }
}

bool AudioChannel::Silent() const {
    return Ask(source_, AL_SOURCE_STATE) != AL_PLAYING;
}

void AudioChannel::ApplyControls() {
    const float heard = pausedAt_ || !controls_.paused ? static_cast<float>(fadeStep_) / kPauseFadeTicks : 0.0f;
    alSourcef(source_, AL_GAIN, controls_.volume * heard);
    alSourcef(source_, AL_PITCH, controls_.pitch);
    alSourcei(source_, AL_LOOPING, controls_.loop && !stream_);
}

void AudioChannel::Feed() {
    DropPlayedPieces(source_);
    if (Ask(source_, AL_BUFFERS_QUEUED) >= kPiecesAhead) return;
    if (!next_) next_ = stream_->Next(patient_);
    if (!next_ || (next_->fromTheStart && !controls_.loop)) return;
    ALuint piece = 0;
    alGenBuffers(1, &piece);
    AudioDevice::Fill(piece, next_->channels, next_->rate, next_->samples);
    next_.reset();
    alSourceQueueBuffers(source_, 1, &piece);
    // This starts the stream, and starts it again if it ever ran dry.
    if (Ask(source_, AL_SOURCE_STATE) != AL_PLAYING) alSourcePlay(source_);
}
