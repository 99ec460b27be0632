#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

struct Playback;

/// Plays one clip at a time, and any number of one-shots over it. What it reports follows the game's unscaled clock
/// and never the device, so a run is the same with and without sound. Disabling it stops it. A sound that is
/// stopped, replaced or destroyed while it is heard fades out (`AudioSystem::kFadeSeconds`); one left to end is heard
/// to its last sample.
///
/// Template fields: `clip`, `volume`, `pitch`, `loop`, `playOnCreate`, and `delaySeconds` for that first play.
class AudioSource : public Component {
public:
    AudioSource();
    ~AudioSource() override;

    void Describe(Schema& schema) override;
    void OnEnable() override;
    void OnDisable() override;

    const AudioClip& Clip() const { return clip_; }
    /// Changing the clip stops the one that plays.
    void SetClip(AudioClip clip);
    float Volume() const { return volume_; }
    /// From 0 to 1.
    void SetVolume(float volume);
    float Pitch() const { return pitch_; }
    /// 1 is as recorded; 2 is an octave up and half as long.
    void SetPitch(float pitch);
    bool Loops() const { return loop_; }
    void SetLoop(bool loop);

    /// Resumes if paused; otherwise plays the clip from its start.
    void Play();
    /// Plays the clip from its start after a delay, during which it already counts as playing.
    void PlayDelayed(float seconds);
    void PlayOneShot(const AudioClip& clip, float volumeScale = 1);
    /// These three act on the one-shots too.
    void Stop();
    void Pause();
    void UnPause();

    /// False while paused.
    bool IsPlaying() const;

    /// Plays the clip whenever the source becomes enabled.
    bool playOnCreate = false;

private:
    struct OneShot {
        std::shared_ptr<Playback> playback;
        float volumeScale;
    };

    /// What is still heard of it fades out.
    static void LetGo(std::shared_ptr<Playback>& playback);
    void SetPaused(bool paused);
    void ApplyLevels();

    AudioClip clip_;
    float volume_ = 1;
    float pitch_ = 1;
    bool loop_ = false;
    float delaySeconds_ = 0;
    std::shared_ptr<Playback> playback_;
    std::vector<OneShot> oneShots_;
};
