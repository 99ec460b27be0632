#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "data/main_root.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"
#include "presentation/audio/sound_context.h"
#include "presentation/audio/sound_slot.h"

/// The game's one sound service: effects by name on a fixed ring of sources, one piece of music at a time, and the
/// two stored volumes. The ring takes its slots in turn, cutting whatever one-shot is still there, and passes over
/// loops, which hold their slot until they are released. The return to the lobby releases every effect.
class SoundManager : public Singleton<SoundManager> {
public:
    void Describe(Schema& schema) override;
    void OnFrame() override;

    /// Builds the sources and finds the clips. Nothing plays before this.
    void InitSoundSetting();

    /// Plays an effect after `time` seconds. A missing clip is logged and gives a stale handle.
    SoundContext PlaySound(std::string_view SelectClipName, bool loop = false, float time = 0, float pitch = 1,
                           bool ignorePause = false);
    /// Pauses or resumes the effects, but for those that ignore pauses.
    void PauseSound(bool pause);
    /// Releases the effects, loops too, but for those that ignore pauses.
    void StopSound();

    void PlayBGMSound(std::string_view SelectClipName, bool loop = true);
    void StopBGMSound();
    void PauseBGMSound(bool pause);
    /// Faded-out music plays on in silence.
    void FadeBGM(bool fadeOut, float duration);

    void PauseAllSound(bool pause);

    /// Both volumes run from 0 to 1, and are stored and applied as they are set.
    float AudioVolume() const;
    void SetAudioVolume(float volume);
    float AudioBGMVolume() const;
    void SetAudioBGMVolume(float volume);
    /// `SetAudioVolume`, which also reaches the playing sources of `audioSourceArray`.
    void SetVolume(float volume);
    void SetBGMVolume(float volume) { SetAudioBGMVolume(volume); }

    /// The names of the effects that hold a slot, in slot order.
    std::vector<std::string> PlayingSounds() const;
    Ref<AudioSource> MusicSource() const { return audioBGMSource; }

    int maxAudioCount = 0;
    std::vector<Ref<AudioSource>> audioSourceArray;

private:
    void OnSceneEventChanged(MainRoot::SceneEventChangeReason reason);
    Ref<AudioSource> CreateSource(std::string name) const;
    AudioClip FindClip(std::string_view name) const;
    SoundSlot& TakeSlot();

    std::vector<SoundSlot> soundContextList;
    size_t nextAudioIndex = 0;
    Ref<AudioSource> audioBGMSource;
    std::map<std::string, AudioClip, std::less<>> dicSoundList;
};
