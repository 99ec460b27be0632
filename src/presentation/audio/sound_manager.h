#pragma once

#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "data/main_root.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/random.h"
#include "engine/scene/component.h"
#include "presentation/audio/sound_context.h"
#include "presentation/audio/sound_slot.h"

/// The game's one sound service: effects by name on a fixed ring of sources, one piece of music at a time, and the
/// two stored volumes. The ring takes its slots in turn, fading out whatever one-shot is still there, and passes over
/// loops, which hold their slot until they are released. The return to the lobby releases every effect.
///
/// A crowd's hits must not add up in phase into one loud buzz, nor push every other sound out of the ring: a one-shot
/// asked for again within `crowdSeconds` of the same moment is heard once, its handle standing for both; one that
/// already sounds `maxCopies` times takes the place of its oldest copy instead of a slot of the ring; and a copy that
/// starts while another sounds is a little off in pitch and quieter. The copies' variation comes from a generator
/// of its own, seeded the same every launch, so the game's random source is left alone and a seeded run sounds the
/// same every time. And a pile-up must not clip: the more one-shots start at once, the quieter each new one, so that
/// what they sum to stays near what a few would.
///
/// Template fields: `maxAudioCount`, `maxCopies`, `copyPitchCents` (the most a copy is detuned, either way, in cents),
/// `copyQuieter` (the most a copy is turned down, as a share of its volume), and `crowdSize` and `crowdSeconds`: so
/// many one-shots may start within so many seconds at full volume; the n-th beyond is turned down to
/// crowdSize / n of it.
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
    int maxCopies = 3;
    float copyPitchCents = 40;
    float copyQuieter = 0.3f;
    int crowdSize = 4;
    float crowdSeconds = 0.1f;
    std::vector<Ref<AudioSource>> audioSourceArray;

private:
    void OnSceneEventChanged(MainRoot::SceneEventChangeReason reason);
    Ref<AudioSource> CreateSource(std::string name) const;
    AudioClip FindClip(std::string_view name) const;
    SoundSlot& TakeSlot();
    struct Copies {
        int count = 0;
        SoundSlot* oldest = nullptr;
        /// One that starts within `crowdSeconds` of the moment asked for.
        SoundSlot* sameMoment = nullptr;
    };
    /// The one-shots of that clip that hold a slot, for one that would start after that delay.
    Copies CopiesOf(std::string_view clipName, float delaySeconds);
    /// The share of the volume that a one-shot starting now gets, by how many have just started.
    float CrowdLevel(float delaySeconds);

    std::vector<SoundSlot> soundContextList;
    size_t nextAudioIndex = 0;
    Ref<AudioSource> audioBGMSource;
    std::map<std::string, AudioClip, std::less<>> dicSoundList;
    RandomStream copyVariation_;
    /// When the one-shots that started lately, or are about to after a delay, start, by the unscaled clock.
    std::deque<double> recentStarts_;
};
