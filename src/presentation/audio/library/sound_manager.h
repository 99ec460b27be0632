#pragma once

#include <map>
#include <string>

#include "engine/audio/audio_clip.h"
#include "foundation/behaviour/persistent_singleton.h"

class AudioSource;

namespace Kestrix {

class SoundObject;
class SoundObjectGroup;

/// The library's own player of music and effects, through the sound objects that a scene links to it; a play whose
/// object is missing does nothing. Templates call it `Kestrix.SoundManager`. The game has a manager of its own.
class SoundManager : public PersistentSingleton<SoundManager> {
public:
    /// These reach the singleton if there is one, and never make it.
    static void ReqPlayMusic(const AudioClip& clip);
    static void ReqPlayEffect(const AudioClip& clip);
    static void ReqPlayEffect(std::string_view argClipPath);
    static Ref<AudioSource> ReqPlayEffectGroup(std::string_view argClipPath);
    static Ref<AudioSource> ReqPlayEffectGroupDistance(std::string_view argClipPath, float argDistance);

    void Describe(Schema& schema) override;

    void PlayMusic(const AudioClip& clip);
    void PlayEffect(const AudioClip& clip);
    void PlayEffectDelayed(const AudioClip& clip, float argDelay);
    void PlayEffectOpen();
    void PlayEffectClose();
    Ref<AudioSource> PlayEffectGroup(const AudioClip& clip);
    Ref<AudioSource> PlayEffectGroupDistance(const AudioClip& clip, float argDistance);
    Ref<AudioSource> PlayEffectGroupDelayed(const AudioClip& clip, float argDelay);

    /// 1 up to the near limit, falling evenly to 0 at the far one.
    float GetVolume(float argDistance) const;

    Ref<SoundObject> m_soundMusic;
    Ref<SoundObject> m_soundEffect;
    Ref<SoundObjectGroup> m_soundEffectGroup;
    /// Clip names.
    std::string m_audioFxOpen;
    std::string m_audioFxClose;
    float m_fMinAudioDistance = 0;
    float m_fMaxAudioDistance = 0;
    float m_fVolumeBgm = 1;

private:
    AudioClip ClipAt(std::string_view path);

    std::map<std::string, AudioClip, std::less<>> s_dicAudioResources;
};

}  // namespace Kestrix
