/*
 * Turns a component's play, pause and stop calls into `Playback` objects that it shares with
 * `AudioSystem`. A play asks the system to start one, and `ApplyLevels` then writes volume, pitch
 * and loop into its controls, which the system reads on its ticks; the setters of those levels
 * write them again, so a change reaches sounds already playing. The system sets `finished`, which
 * is read here to tell whether a sound still plays. Disabling or destroying the component lets go
 * of all its sounds.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_system.h"
#include "engine/audio/playback.h"
#include "engine/scene/schema.h"

REGISTER_COMPONENT(AudioSource);

namespace {

/// A clip at pitch 0 would never end.
constexpr float kMinPitch = 0.01f;

}  // namespace

void AudioSource::LetGo(std::shared_ptr<Playback>& playback) {
    // The system may be gone before the source; then nobody is left to fade the sound, and the
    // handle is simply dropped.
    if (playback && AudioSystem::Exists()) AudioSystem::Get().LetGo(*playback);
    playback.reset();
}

AudioSource::AudioSource() = default;

AudioSource::~AudioSource() {
    Stop();
}

void AudioSource::Describe(Schema& schema) {
    DESCRIBE_FIELDS(clip_, volume_, pitch_, loop_, playOnCreate, delaySeconds_);
    DESCRIBE_METHOD(Play);
    DESCRIBE_METHOD(Stop);
}

void AudioSource::OnEnable() {
    if (playOnCreate) PlayDelayed(delaySeconds_);
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::SetClip(AudioClip clip) {
    // Setting the same clip again leaves it playing.
    if (clip != clip_) LetGo(playback_);
    clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    ApplyLevels();
}

void AudioSource::SetPitch(float pitch) {
    pitch_ = std::max(kMinPitch, pitch);
    ApplyLevels();
}

void AudioSource::SetLoop(bool loop) {
    loop_ = loop;
    ApplyLevels();
}

void AudioSource::Play() {
    if (playback_ && !playback_->finished && playback_->controls.paused) {
        UnPause();
    } else {
        PlayDelayed(0);
    }
}

void AudioSource::PlayDelayed(float seconds) {
    if (!clip_ || !IsEnabled() || !IsActive()) return;
    LetGo(playback_);
    playback_ = AudioSystem::Get().Start(clip_, seconds);
    ApplyLevels();
}

void AudioSource::PlayOneShot(const AudioClip& clip, float volumeScale) {
    if (!clip || !IsEnabled() || !IsActive()) return;
    // Finished one-shots are dropped here and in `Stop`, so the list doesn't grow with each shot.
    std::erase_if(oneShots_, [](const OneShot& shot) { return shot.playback->finished; });
    oneShots_.push_back({AudioSystem::Get().Start(clip, 0), std::max(volumeScale, 0.0f)});
    ApplyLevels();
}

void AudioSource::Stop() {
    LetGo(playback_);
    for (OneShot& shot : oneShots_) LetGo(shot.playback);
    oneShots_.clear();
}

void AudioSource::Pause() {
    SetPaused(true);
}

void AudioSource::UnPause() {
    SetPaused(false);
}

bool AudioSource::IsPlaying() const {
    const auto plays = [](const auto& playback) {
        return playback && !playback->finished && !playback->controls.paused;
    };
    return plays(playback_) || std::ranges::any_of(oneShots_, plays, &OneShot::playback);
}

void AudioSource::SetPaused(bool paused) {
    if (playback_) playback_->controls.paused = paused;
    for (const OneShot& shot : oneShots_) shot.playback->controls.paused = paused;
}

void AudioSource::ApplyLevels() {
    if (playback_) playback_->controls = {volume_, pitch_, loop_, playback_->controls.paused};
    for (const OneShot& shot : oneShots_) {
        // At volume 0.5, a shot scaled by 0.4 plays at 0.2. It doesn't loop, whatever `loop_`
        // says, and keeps its own pause.
        shot.playback->controls = {volume_ * shot.volumeScale, pitch_, false, shot.playback->controls.paused};
    }
}
