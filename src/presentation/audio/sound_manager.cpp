/*
 * Turns a sound's name into a clip playing on a pooled slot, and runs the music on a source of its
 * own. PlaySound counts the copies already there, picks a slot, sets its volume and pitch and
 * returns a handle; OnFrame then ages the slots and releases one-shots whose source has fallen
 * silent. Effects and music share the clip map and read their stored volume afresh at each start.
 * A slot's level is kept apart from that volume, so SetAudioVolume can rescale sounds that are
 * already playing.
 */
#include "presentation/audio/sound_manager.h"

#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/scene/schema.h"
#include "engine/tween/tween.h"
#include "presentation/ring.h"
#include "services/preferences/preferences.h"
#include "services/services.h"

REGISTER_COMPONENT(SoundManager);

namespace {

constexpr std::string_view kEffectVolumeKey = "AudioVolume";
constexpr std::string_view kMusicVolumeKey = "AudioBGMVolume";
constexpr unsigned kCopyVariationSeed = 20261229;
constexpr float kCentsAnOctave = 1200;

}  // namespace

void SoundManager::Describe(Schema& schema) {
    DESCRIBE_FIELDS(maxAudioCount, maxCopies, copyPitchCents, copyQuieter, crowdSize, crowdSeconds, audioSourceArray);
}

void SoundManager::InitSoundSetting() {
    MainRoot::instance->ActiveSceneEventChanged.Add({this, &SoundManager::OnSceneEventChanged});
    audioBGMSource = CreateSource("BGMSound");
    // A negative count gives an empty list, for which PlaySound returns a stale handle.
    soundContextList.resize(std::max(maxAudioCount, 0));
    for (SoundSlot& slot : soundContextList) slot.source = CreateSource("Sound");
    copyVariation_ = RandomStream(kCopyVariationSeed);
    // Of two clips with the same name, emplace keeps the first.
    for (const AudioClip& clip : AudioClip::LoadAll()) dicSoundList.emplace(clip.Name(), clip);
    AudioClip::ReadLengthsAhead();
}

void SoundManager::OnFrame() {
    for (SoundSlot& slot : soundContextList) {
        // A paused slot's time stands still and it keeps its slot, however long the pause lasts.
        if (!slot.isPlay || slot.isPause || slot.Loops()) continue;
        slot.elapsedTime += Clock::Delta();
        // The source knows when the clip is through, at its pitch and to its last sample. Counting the clip's length
        // here instead freed the slot in the tick that its last samples were to be heard, and cut them off.
        if (!slot.source->IsPlaying()) slot.Release();
    }
}

SoundContext SoundManager::PlaySound(std::string_view SelectClipName, bool loop, float time, float pitch,
                                     bool ignorePause) {
    if (soundContextList.empty()) return {};
    // A loop gets the empty Copies: it is never folded into another sound, takes its slot from the
    // ring, and plays at the pitch asked for and full level.
    const Copies copies = loop ? Copies() : CopiesOf(SelectClipName, time);
    // One that must play through pauses is not folded into one that stops with them.
    if (copies.sameMoment && copies.sameMoment->ignorePause == ignorePause) return SoundContext(*copies.sameMoment);
    // The limit is at least 1, so reaching it means that a copy was found and oldest is not null.
    SoundSlot& slot = copies.count >= std::max(maxCopies, 1) ? *copies.oldest : TakeSlot();
    // Raises the generation, so handles to whatever the slot held go stale before the new one is
    // made. It also clears the flags that are set again below.
    slot.Release();
    const AudioClip clip = FindClip(SelectClipName);
    if (!clip) return {};

    // Asked after the clip check, so that a missing sound doesn't count towards the crowd and
    // quieten others.
    slot.level = loop ? 1 : CrowdLevel(time);
    if (copies.count > 0) {
        // An octave doubles the pitch, hence exp2. With copyPitchCents at 40 the factor lies
        // between exp2(-40 / 1200), about 0.977, and exp2(40 / 1200), about 1.023.
        pitch *= std::exp2(copyVariation_.Range(-copyPitchCents, copyPitchCents) / kCentsAnOctave);
        slot.level *= 1 - copyQuieter * copyVariation_.Value();
    }
    AudioSource& source = *slot.source;
    source.SetClip(clip);
    source.SetVolume(AudioVolume() * slot.level);
    source.SetPitch(pitch);
    source.SetLoop(loop);
    // OnFrame releases a one-shot whose source isn't playing, so IsPlaying must hold during the
    // delay as well.
    source.PlayDelayed(time);
    // A delay of 0.5 seconds starts the count at -0.5, and it passes zero when the sound is due.
    slot.elapsedTime = -time;
    slot.clipName = SelectClipName;
    slot.isPlay = true;
    slot.ignorePause = ignorePause;
    return SoundContext(slot);
}

void SoundManager::PauseSound(bool pause) {
    for (SoundSlot& slot : soundContextList) {
        // Resuming goes to every slot, so a sound that ignores pauses but was paused through its
        // own handle resumes here too.
        if (!pause || !slot.ignorePause) slot.Pause(pause);
    }
}

void SoundManager::StopSound() {
    for (SoundSlot& slot : soundContextList) {
        if (!slot.ignorePause) slot.Release();
    }
}

void SoundManager::PlayBGMSound(std::string_view SelectClipName, bool loop) {
    if (!audioBGMSource) return;
    const AudioClip clip = FindClip(SelectClipName);
    if (!clip) return;
    // A fade still running would go on overwriting the volume set below.
    Tween::KillOf(audioBGMSource);
    audioBGMSource->SetClip(clip);
    audioBGMSource->SetVolume(AudioBGMVolume());
    audioBGMSource->SetLoop(loop);
    audioBGMSource->Stop();
    audioBGMSource->Play();
}

void SoundManager::StopBGMSound() {
    if (!audioBGMSource) return;
    audioBGMSource->Stop();
    audioBGMSource->SetClip({});
}

void SoundManager::PauseBGMSound(bool pause) {
    if (!audioBGMSource) return;
    if (pause) {
        audioBGMSource->Pause();
    } else if (!audioBGMSource->IsPlaying()) {
        audioBGMSource->Play();
    }
}

void SoundManager::FadeBGM(bool fadeOut, float duration) {
    const Ref<AudioSource> music = audioBGMSource;
    if (!music) return;
    // Must precede the tween, which takes the current volume as its start. With a stored volume of
    // 0.8, a fade-in runs from 0 to 0.8, while a fade-out runs from wherever the volume stands
    // down to 0.
    if (!fadeOut) music->SetVolume(0);
    Tween::Between(music, music->Volume(), fadeOut ? 0 : AudioBGMVolume(), duration,
                   [music](float volume) { music->SetVolume(volume); });
}

void SoundManager::PauseAllSound(bool pause) {
    PauseBGMSound(pause);
    PauseSound(pause);
}

float SoundManager::AudioVolume() const {
    return Services::Prefs().GetFloat(kEffectVolumeKey, 1);
}

void SoundManager::SetAudioVolume(float volume) {
    Services::Prefs().SetFloat(kEffectVolumeKey, volume);
    for (const SoundSlot& slot : soundContextList) {
        if (slot.source && !slot.isPause) slot.source->SetVolume(volume * slot.level);
    }
}

float SoundManager::AudioBGMVolume() const {
    return Services::Prefs().GetFloat(kMusicVolumeKey, 1);
}

void SoundManager::SetAudioBGMVolume(float volume) {
    Services::Prefs().SetFloat(kMusicVolumeKey, volume);
    if (audioBGMSource) audioBGMSource->SetVolume(volume);
}

void SoundManager::SetVolume(float volume) {
    SetAudioVolume(volume);
    for (const Ref<AudioSource>& source : audioSourceArray) {
        if (source && source->IsPlaying()) source->SetVolume(volume);
    }
}

std::vector<std::string> SoundManager::PlayingSounds() const {
    std::vector<std::string> names;
    for (const SoundSlot& slot : soundContextList) {
        if (slot.isPlay) names.push_back(slot.clipName);
    }
    return names;
}

void SoundManager::OnSceneEventChanged(MainRoot::SceneEventChangeReason reason) {
    // A stage's sounds must not stall its ticks when first heard. Having every clip ready takes memory that the
    // menus can't spare, so it waits until play is near.
    if (reason == MainRoot::SceneEventChangeReason::MainGameLoadingScene) AudioClip::DecodeAllAhead();
    // Unlike StopSound, this also releases the effects that ignore pauses.
    if (reason != MainRoot::SceneEventChangeReason::MainLobbyScene) return;
    for (SoundSlot& slot : soundContextList) slot.Release();
}

Ref<AudioSource> SoundManager::CreateSource(std::string name) const {
    return Object::Create(std::move(name), GetObject())->AddComponent<AudioSource>();
}

AudioClip SoundManager::FindClip(std::string_view name) const {
    // The map's std::less<> allows the search by string_view without building a string.
    if (const auto found = dicSoundList.find(name); found != dicSoundList.end()) return found->second;
    // Table rows leave a sound's name empty to mean silence.
    if (!name.empty()) Log::Error("사운드 없음 : {}", name);
    return {};
}

// With crowdSeconds at 0.1, a copy that began 0.05 seconds ago matches a request without delay, as
// 0.05 + 0 is below 0.1. For a request delayed by 0.2 the sum is 0.25, so it counts as a copy but
// not as the same moment. Paused copies count too.
SoundManager::Copies SoundManager::CopiesOf(std::string_view clipName, float delaySeconds) {
    Copies copies;
    for (SoundSlot& slot : soundContextList) {
        if (!slot.isPlay || slot.Loops() || slot.clipName != clipName) continue;
        ++copies.count;
        if (!copies.oldest || slot.elapsedTime > copies.oldest->elapsedTime) copies.oldest = &slot;
        // A slot's time counts from its start, so one starting at the same moment stands near minus the delay.
        if (std::abs(slot.elapsedTime + delaySeconds) < crowdSeconds) copies.sameMoment = &slot;
    }
    return copies;
}

float SoundManager::CrowdLevel(float delaySeconds) {
    // A negative delay counts as starting now.
    const double start = Clock::UnscaledTime() + std::max(delaySeconds, 0.0f);
    std::erase_if(recentStarts_, [&](double other) { return std::abs(other - start) >= crowdSeconds; });
    recentStarts_.push_back(start);
    const auto starting = static_cast<float>(recentStarts_.size());
    // The new start is already in the count. With crowdSize at 4, the fourth start still gets 1,
    // the fifth 4 / 5 = 0.8 and the eighth 4 / 8 = 0.5. Sounds that started earlier keep the level
    // they were given.
    return starting <= static_cast<float>(crowdSize) ? 1 : static_cast<float>(crowdSize) / starting;
}

SoundSlot& SoundManager::TakeSlot() {
    return TakeFromRing(soundContextList, nextAudioIndex, [](const SoundSlot& slot) { return slot.Loops(); });
}
