/*
 * Routes requests for music and effects to the linked sound objects, looking up clips by path on
 * the way. The static requests first check for the singleton and then call the instance method, so
 * without one they do nothing or return an empty reference. Clips loaded by path stay in the
 * instance's map, so a repeated effect is loaded once.
 */
#include "presentation/audio/library/sound_manager.h"

#include "engine/scene/schema.h"
#include "presentation/audio/library/sound_object.h"
#include "presentation/audio/library/sound_object_group.h"

REGISTER_COMPONENT_AS(Kestrix::SoundManager, "Kestrix.SoundManager");

namespace Kestrix {

void SoundManager::ReqPlayMusic(const AudioClip& clip) {
    if (IsInstantiated()) Instance()->PlayMusic(clip);
}

void SoundManager::ReqPlayEffect(const AudioClip& clip) {
    if (IsInstantiated()) Instance()->PlayEffect(clip);
}

void SoundManager::ReqPlayEffect(std::string_view argClipPath) {
    if (IsInstantiated()) Instance()->PlayEffect(Instance()->ClipAt(argClipPath));
}

Ref<AudioSource> SoundManager::ReqPlayEffectGroup(std::string_view argClipPath) {
    if (!IsInstantiated()) return {};
    return Instance()->PlayEffectGroup(Instance()->ClipAt(argClipPath));
}

Ref<AudioSource> SoundManager::ReqPlayEffectGroupDistance(std::string_view argClipPath, float argDistance) {
    if (!IsInstantiated()) return {};
    return Instance()->PlayEffectGroupDistance(Instance()->ClipAt(argClipPath), argDistance);
}

void SoundManager::Describe(Schema& schema) {
    DESCRIBE_FIELDS(m_soundMusic, m_soundEffect, m_soundEffectGroup, m_audioFxOpen, m_audioFxClose, m_fMinAudioDistance,
                    m_fMaxAudioDistance, m_fVolumeBgm);
}

void SoundManager::PlayMusic(const AudioClip& clip) {
    // Music carries the manager's own volume; effects pass none unless a distance sets it.
    if (m_soundMusic) m_soundMusic->PlayLoop(clip, m_fVolumeBgm);
}

void SoundManager::PlayEffect(const AudioClip& clip) {
    if (m_soundEffect) m_soundEffect->PlayOnce(clip);
}

void SoundManager::PlayEffectDelayed(const AudioClip& clip, float argDelay) {
    if (m_soundEffect) m_soundEffect->PlayDelayed(clip, argDelay);
}

void SoundManager::PlayEffectOpen() {
    // The name is looked up at each play, so a changed field takes effect with the next one.
    PlayEffect(ClipAt(m_audioFxOpen));
}

void SoundManager::PlayEffectClose() {
    PlayEffect(ClipAt(m_audioFxClose));
}

Ref<AudioSource> SoundManager::PlayEffectGroup(const AudioClip& clip) {
    return m_soundEffectGroup ? m_soundEffectGroup->PlayOnce(clip) : nullptr;
}

Ref<AudioSource> SoundManager::PlayEffectGroupDistance(const AudioClip& clip, float argDistance) {
    return m_soundEffectGroup ? m_soundEffectGroup->PlayOnce(clip, GetVolume(argDistance)) : nullptr;
}

Ref<AudioSource> SoundManager::PlayEffectGroupDelayed(const AudioClip& clip, float argDelay) {
    return m_soundEffectGroup ? m_soundEffectGroup->PlayDelayed(clip, argDelay) : nullptr;
}

float SoundManager::GetVolume(float argDistance) const {
    // This test comes first, and with the next one it keeps equal limits, such as the defaults of
    // 0, away from the division below.
    if (argDistance <= m_fMinAudioDistance) return 1;
    if (argDistance >= m_fMaxAudioDistance) return 0;
    // With limits 10 and 30, a distance of 15 gives 1 - 5 / 20 = 0.75.
    return 1 - (argDistance - m_fMinAudioDistance) / (m_fMaxAudioDistance - m_fMinAudioDistance);
}

AudioClip SoundManager::ClipAt(std::string_view path) {
    if (path.empty()) return {};
    if (const auto cached = s_dicAudioResources.find(path); cached != s_dicAudioResources.end()) return cached->second;
    const AudioClip clip = AudioClip::Load(path);
    // A failed load is not remembered, so the next request for that path tries again.
    if (clip) s_dicAudioResources.emplace(path, clip);
    return clip;
}

}  // namespace Kestrix
