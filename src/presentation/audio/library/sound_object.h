/*
 * Wraps one audio source so that playing, volume, pitch and the on-off switch go through one
 * object. Plain controls go straight to the source, while starting a given clip and stopping go
 * through `SourceControl`. `OnCreate` has to run first, because the methods use the source without
 * checking it.
 */
#pragma once

#include "presentation/audio/library/sound_object_base.h"
#include "presentation/audio/library/source_control.h"

namespace Kestrix {

/// The audio source on its object, under a category's switch.
class SoundObject : public SoundObjectBase {
public:
    void OnCreate() override;
    /// Music that was looping starts again when it is switched on.
    void OnToggleSound(bool bOn) override;

    const AudioClip& clip() const { return m_audioSource->Clip(); }
    bool isPlaying() const { return m_audioSource->IsPlaying(); }
    float volume() const { return m_audioSource->Volume(); }
    void SetVolume(float volume) { m_audioSource->SetVolume(volume); }
    float pitch() const { return m_audioSource->Pitch(); }
    void SetPitch(float pitch) { m_audioSource->SetPitch(pitch); }
    // This is the flag that the sound switch sets; `isPlaying` is asked separately.
    bool active() const { return m_audioSource->IsEnabled(); }
    void SetSourceActive(bool active) { m_audioSource->SetEnabled(active); }

    void Play() { m_audioSource->Play(); }
    // Without a volume, the empty optional is handed on as it is.
    void PlayOnce(const AudioClip& clip, std::optional<float> fVolume = {}) {
        SourceControl::PlayOnce(*m_audioSource, clip, fVolume);
    }
    void PlayLoop(const AudioClip& clip, std::optional<float> fVolume = {}) {
        SourceControl::PlayLoop(*m_audioSource, clip, fVolume);
    }
    void PlayDelayed(const AudioClip& clip, float argDelay) {
        SourceControl::PlayDelayed(*m_audioSource, clip, argDelay);
    }
    void Stop() { SourceControl::Stop(*m_audioSource); }
    void Pause() { m_audioSource->Pause(); }
    void UnPause() { m_audioSource->UnPause(); }

private:
    Ref<AudioSource> m_audioSource;
};

}  // namespace Kestrix
