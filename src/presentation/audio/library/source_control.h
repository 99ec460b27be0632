#pragma once

#include <optional>

#include "engine/audio/audio_source.h"

/// What a sound object does with its one source, and a group with each of its own. Those that take a clip do nothing
/// without one.
namespace Kestrix::SourceControl {

/// Over whatever plays. A volume also resets the pitch.
inline void PlayOnce(AudioSource& source, const AudioClip& clip, std::optional<float> volume) {
    if (!clip) return;
    if (volume) source.SetPitch(1);
    source.SetLoop(false);
    source.PlayOneShot(clip, volume.value_or(1));
}

inline void PlayLoop(AudioSource& source, const AudioClip& clip, std::optional<float> volume) {
    if (!clip) return;
    source.SetClip(clip);
    if (volume) source.SetVolume(*volume);
    source.SetPitch(1);
    source.SetLoop(true);
    source.Play();
}

inline void PlayDelayed(AudioSource& source, const AudioClip& clip, float seconds) {
    if (!clip) return;
    source.SetClip(clip);
    source.PlayDelayed(seconds);
}

inline void Stop(AudioSource& source) {
    source.Stop();
    source.SetClip({});
    source.SetPitch(1);
}

}  // namespace Kestrix::SourceControl
