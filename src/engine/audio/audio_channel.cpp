#include "engine/audio/audio_channel.h"

#include <AL/al.h>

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
    if (controls != controls_) {
        controls_ = controls;
        ApplyControls();
    }
    if (stream_ && !controls_.paused) Feed();
}

bool AudioChannel::Silent() const {
    return Ask(source_, AL_SOURCE_STATE) != AL_PLAYING;
}

void AudioChannel::ApplyControls() {
    alSourcef(source_, AL_GAIN, controls_.volume);
    alSourcef(source_, AL_PITCH, controls_.pitch);
    alSourcei(source_, AL_LOOPING, controls_.loop && !stream_);
    if (controls_.paused) {
        alSourcePause(source_);
    } else if (Ask(source_, AL_SOURCE_STATE) == AL_PAUSED) {
        alSourcePlay(source_);
    }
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
