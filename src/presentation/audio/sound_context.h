#pragma once

#include <cstdint>

#include "engine/core/ref.h"

class AudioSource;
struct SoundSlot;

/// Names one playing of a sound effect. Once that playing has ended, been cut or been released, the handle is stale:
/// it reads as false and every call on it does nothing. An empty handle is stale too.
class SoundContext {
public:
    SoundContext() = default;
    explicit SoundContext(SoundSlot& slot);

    /// True while it waits for its delay, sounds or is paused.
    explicit operator bool() const { return Slot() != nullptr; }

    /// Silences the sound and frees its slot. A loop ends only this way.
    void Release() const;
    /// Holds or resumes this sound alone.
    void Pause(bool pause) const;
    Ref<AudioSource> Source() const;

private:
    SoundSlot* Slot() const;

    Ref<SoundSlot> slot_;
    uint32_t generation_ = 0;
};
