/*
 * Binds a handle to one playing by noting the slot's generation when it is made; the calls go
 * through Slot, which compares the two.
 */
#include "presentation/audio/sound_context.h"

#include "engine/audio/audio_source.h"
#include "presentation/audio/sound_slot.h"

SoundContext::SoundContext(SoundSlot& slot) : slot_(&slot), generation_(slot.generation) {}

void SoundContext::Release() const {
    if (SoundSlot* slot = Slot()) slot->Release();
}

void SoundContext::Pause(bool pause) const {
    if (SoundSlot* slot = Slot()) slot->Pause(pause);
}

Ref<AudioSource> SoundContext::Source() const {
    const SoundSlot* slot = Slot();
    return slot ? slot->source : nullptr;
}

SoundSlot* SoundContext::Slot() const {
    // A handle made at generation 4 goes stale once Release raises the slot to 5.
    return slot_ && slot_->generation == generation_ ? slot_.Get() : nullptr;
}
