/*
 * Lends out a pool of child audio sources, split between a stack of waiting ones and a list of
 * those in use. A play call gets a source from HandOut and starts it through SourceControl. A
 * finished source stays in the list until HandOut picks it again or ReclaimAll empties the list
 * onto the stack.
 */
#include "presentation/audio/library/sound_object_group.h"

#include "engine/core/log.h"
#include "engine/scene/schema.h"
#include "presentation/audio/library/source_control.h"

REGISTER_COMPONENT_AS(Kestrix::SoundObjectGroup, "SoundObjectGroup");

namespace Kestrix {

void SoundObjectGroup::OnCreate() {
    m_lstPlayAudios = GetComponentsInChildren<AudioSource>();
    // Puts the sources just found on the waiting stack. It has to come before the base's OnCreate,
    // which calls OnToggleSound and so may already reclaim and deactivate.
    ReclaimAll();
    SoundObjectBase::OnCreate();
}

void SoundObjectGroup::OnToggleSound(bool bOn) {
    // With its category off the group is inactive and HandOut refuses; once back on, it starts
    // with its sources waiting.
    if (!bOn) ReclaimAll();
    SetActive(bOn);
}

Ref<AudioSource> SoundObjectGroup::PlayOnce(const AudioClip& clip, std::optional<float> fVolume) {
    const Ref<AudioSource> source = HandOut(clip, "PlayOnce", fVolume);
    if (source) SourceControl::PlayOnce(*source, clip, fVolume);
    return source;
}

Ref<AudioSource> SoundObjectGroup::PlayLoop(const AudioClip& clip, std::optional<float> fVolume) {
    const Ref<AudioSource> source = HandOut(clip, "PlayLoop", fVolume);
    if (source) SourceControl::PlayLoop(*source, clip, fVolume);
    return source;
}

Ref<AudioSource> SoundObjectGroup::PlayDelayed(const AudioClip& clip, float argDelay) {
    const Ref<AudioSource> source = HandOut(clip, "PlayDelayed", argDelay);
    if (source) SourceControl::PlayDelayed(*source, clip, argDelay);
    return source;
}

void SoundObjectGroup::SetEnable(AudioSource* source, bool enabled) {
    if (source) source->SetEnabled(enabled);
}

void SoundObjectGroup::Play(AudioSource* source) {
    if (source) source->Play();
}

void SoundObjectGroup::Stop(AudioSource* source) {
    if (source) SourceControl::Stop(*source);
}

void SoundObjectGroup::Pause(AudioSource* source) {
    if (source) source->Pause();
}

void SoundObjectGroup::UnPause(AudioSource* source) {
    if (source) source->UnPause();
}

void SoundObjectGroup::ReclaimAll() {
    // The list is swapped for an empty one first, so the loop walks its own copy. Null entries
    // move to the stack too, and HandOut drops them when they come up.
    for (const Ref<AudioSource>& source : std::exchange(m_lstPlayAudios, {})) {
        Stop(source);
        m_stackWaitAudios.push_back(source);
    }
}

Ref<AudioSource> SoundObjectGroup::HandOut(const AudioClip& clip, std::string_view operation,
                                           std::optional<float> number) {
    if (!IsActive() || !clip) return {};
    Ref<AudioSource> source;
    if (!m_stackWaitAudios.empty()) {
        source = m_stackWaitAudios.back();
        m_stackWaitAudios.pop_back();
    } else {
        // Sources join the list at its end, so the first finished one is the one handed out
        // longest ago. With A playing and B and C finished, B is taken and the list becomes A, C,
        // B. Null entries are passed over.
        const auto finished =
            std::ranges::find_if(m_lstPlayAudios, [](auto used) { return used && !used->IsPlaying(); });
        if (finished == m_lstPlayAudios.end()) return {};
        // Copied out before the erase, which invalidates the iterator.
        source = *finished;
        m_lstPlayAudios.erase(finished);
    }
    if (source) {
        m_lstPlayAudios.push_back(source);
    } else {
        // A destroyed source is dropped: back on the stack it would block the sound ones beneath it.
        Log::Error("SoundObjectGroup.{}( null, {}{} ) is failed. no AudioSource!", operation, clip.Name(),
                   number ? fmt::format(", {}", *number) : "");
    }
    return source;
}

}  // namespace Kestrix
