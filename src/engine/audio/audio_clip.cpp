/*
 * Gives access to sounds by name through `AudioSystem`, with an empty clip standing for one that
 * isn't there. Lengths are looked up on demand and kept in the clip's shared data.
 */
#include "engine/audio/audio_clip.h"

#include "engine/audio/audio_system.h"
#include "engine/audio/clip_data.h"
#include "engine/audio/ogg_reader.h"
#include "engine/core/content.h"
#include "engine/core/log.h"

AudioClip AudioClip::Load(std::string_view name) {
    AudioClip clip = AudioSystem::Get().Find(name);
    if (!clip) Log::Error("there is no sound '{}'", name);
    return clip;
}

bool AudioClip::Exists(std::string_view name) {
    return static_cast<bool>(AudioSystem::Get().Find(name));
}

std::vector<AudioClip> AudioClip::LoadAll() {
    std::vector<AudioClip> clips;
    for (const std::string& name : Content::List("audio", ".ogg")) clips.push_back(Load(name));
    return clips;
}

void AudioClip::DecodeAllAhead() {
    AudioSystem::Get().DecodeAllAhead();
}

void AudioClip::ReadLengthsAhead() {
    AudioSystem::Get().ReadLengthsAhead();
}

const std::string& AudioClip::Name() const {
    static const std::string kNone;
    return data_ ? data_->name : kNone;
}

float AudioClip::Length() const {
    if (!data_) return 0;
    // Each source is asked only if the one before had no answer, and the last opens a full reader.
    // The result is stored in `data_`, so every copy of the clip profits.
    if (!data_->seconds) data_->seconds = AudioSystem::Get().KnownLength(data_->name);
    if (!data_->seconds) data_->seconds = OggReader::PeekSeconds(data_->name);
    if (!data_->seconds) data_->seconds = OggReader(data_->name).Seconds();
    return *data_->seconds;
}

bool Parse(std::string_view text, AudioClip& clip) {
    // Asks `Exists` first because `Load` would log an error for an unknown name. Empty text counts
    // as parsed.
    clip = AudioClip::Exists(text) ? AudioClip::Load(text) : AudioClip();
    return clip || text.empty();
}
