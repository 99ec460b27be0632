#pragma once

#include <cstdint>
#include <string>

#include "engine/core/ref.h"

class AudioSource;

/// One pooled effect source of the sound manager, and what is playing on it.
struct SoundSlot : Tracked {
    bool Loops() const;
    void Pause(bool pause);
    /// Silences the source and makes every handle to this playing stale.
    void Release();

    Ref<AudioSource> source;
    /// Seconds since the sound began; below zero while its delay runs.
    float elapsedTime = 0;
    std::string clipName;
    /// This copy's share of the effects' volume.
    float level = 1;
    bool isPlay = false;
    bool isPause = false;
    bool ignorePause = false;
    uint32_t generation = 0;
};
