/*
 * Pauses, resumes and frees one slot's source, keeping the slot's flags in step with it.
 */
#include "presentation/audio/sound_slot.h"

#include "engine/audio/audio_source.h"

bool SoundSlot::Loops() const {
    return source && source->Loops();
}

void SoundSlot::Pause(bool pause) {
    if (!isPlay || isPause == pause || !source) return;
    isPause = pause;
    if (pause) {
        source->Pause();
    } else {
        source->UnPause();
    }
}

void SoundSlot::Release() {
    if (source) {
        source->SetVolume(0);
        source->SetLoop(false);
        source->SetClip({});
    }
    elapsedTime = 0;
    // clipName keeps its old value, so a reader must check isPlay first, as CopiesOf does.
    isPlay = isPause = ignorePause = false;
    ++generation;
}
