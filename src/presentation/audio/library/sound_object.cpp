/*
 * Finds or adds the audio source and applies the sound switch to it.
 */
#include "presentation/audio/library/sound_object.h"

#include "engine/scene/schema.h"

REGISTER_COMPONENT_AS(Kestrix::SoundObject, "SoundObject");

namespace Kestrix {

void SoundObject::OnCreate() {
    m_audioSource = GetComponent<AudioSource>();
    if (!m_audioSource) m_audioSource = GetObject()->AddComponent<AudioSource>();
    // Runs last, when `m_audioSource` is already set for `OnToggleSound`, which uses it unchecked.
    SoundObjectBase::OnCreate();
}

void SoundObject::OnToggleSound(bool bOn) {
    SetSourceActive(bOn);
    if (bOn && m_eType == TYPE::MUSIC && m_audioSource->Loops()) Play();
}

}  // namespace Kestrix
