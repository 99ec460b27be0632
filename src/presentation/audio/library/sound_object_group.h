#pragma once

#include <optional>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "presentation/audio/library/sound_object_base.h"

class AudioSource;

namespace Kestrix {

/// Hands out the audio sources on and below its object for effects that overlap. It never cuts a sound: with every
/// source busy, its category off or no clip, a play answers nothing.
class SoundObjectGroup : public SoundObjectBase {
public:
    void OnCreate() override;
    void OnToggleSound(bool bOn) override;

    Ref<AudioSource> PlayOnce(const AudioClip& clip, std::optional<float> fVolume = {});
    Ref<AudioSource> PlayLoop(const AudioClip& clip, std::optional<float> fVolume = {});
    Ref<AudioSource> PlayDelayed(const AudioClip& clip, float argDelay);

    /// These act on a source that was handed out; none is harmless.
    static void SetEnable(AudioSource* source, bool enabled);
    static void Play(AudioSource* source);
    static void Stop(AudioSource* source);
    static void Pause(AudioSource* source);
    static void UnPause(AudioSource* source);

private:
    void ReclaimAll();
    /// Moves a free source to the end of those in use. `operation` and `number` only serve the log.
    Ref<AudioSource> HandOut(const AudioClip& clip, std::string_view operation, std::optional<float> number);

    std::vector<Ref<AudioSource>> m_stackWaitAudios;
    std::vector<Ref<AudioSource>> m_lstPlayAudios;
};

}  // namespace Kestrix
