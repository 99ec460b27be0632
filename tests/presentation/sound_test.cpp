/*
 * Checks the game's sound both as it is heard, through samples the loopback hands to Listen, and
 * as the managers report it, through contexts, sources and volumes. The tests that study the mix
 * take a growing buffer from Hear and use its size as their clock: an index into it is a moment,
 * at AudioDevice::kLoopbackRate samples a second. They note that size right before a stop or a
 * pause, wait, and then measure around it. The LibrarySounds tests leave the mix alone and build a
 * small Kestrix::SoundManager from a text template, to check its source group, category switches
 * and distance volume.
 */
#include <set>
#include <span>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/ogg_reader.h"
#include "engine/scene/template.h"
#include "presentation/audio/library/sound_manager.h"
#include "presentation/audio/library/sound_object.h"
#include "presentation/audio/library/sound_object_group.h"
#include "presentation/audio/sound_manager.h"
#include "support/game_test.h"

namespace {

class Sounds : public GameTest {
protected:
    // Effects still sounding from the launch would take slots in the ring and mix into what is
    // heard, so they are stopped before the test's body runs.
    Sounds() { Manager().StopSound(); }

    // Looks the instance up on each call, so a test that relaunches the game half way does not
    // hold on to a reference from before.
    static SoundManager& Manager() { return *SoundManager::instance; }

    /// The mix as it is heard from now on, one channel, with the music stopped.
    std::shared_ptr<std::vector<float>> Hear() {
        // The listener keeps its own share of the buffer, so samples that arrive after the test's
        // body has returned still have somewhere to go.
        auto heard = std::make_shared<std::vector<float>>();
        Listen({.channels = 1}, [heard](std::span<const float> samples) {
            heard->insert(heard->end(), samples.begin(), samples.end());
        });
        Manager().StopBGMSound();
        // Whatever was still sounding runs out during the wait and is then dropped, so the
        // caller's buffer begins in silence.
        Wait(0.5f);
        heard->clear();
        return heard;
    }
};

// Index of the first sample that is not zero, or the size of the span when it is empty or silent.
std::ptrdiff_t FirstSound(std::span<const float> samples) {
    return std::ranges::find_if(samples, [](float sample) { return sample != 0; }) - samples.begin();
}

// Index of the last sample that is not zero, or -1 when there is none. For {0, 0.2, 0.1, 0} the
// search from the back stops at 0.1, three elements from the front, and the answer is 2.
std::ptrdiff_t LastSound(std::span<const float> samples) {
    const auto last = std::ranges::find_if(samples.rbegin(), samples.rend(), [](float sample) { return sample != 0; });
    return samples.rend() - last - 1;
}

TEST_F(Sounds, AnEffectIsHeardToTheLastSampleOfItsFileAtAnyPitch) {
    const auto heard = Hear();
    for (const char* name : {"box_knock", "button", "throw_ball", "wood_knock1", "coinup_ingame"}) {
        OggReader reader(name);
        std::vector<float> file;
        // Dividing by a power of two is exact in a float (16384 becomes 0.5, -32768 becomes -1),
        // so the mix can be compared with the file by plain equality.
        for (const std::int16_t sample : reader.Read(reader.Frames())) file.push_back(sample / 32768.0f);
        // Silence at either end of the file cannot be told from silence in the mix, so both are
        // lined up at their first audible sample.
        const std::ptrdiff_t fileStart = FirstSound(file), fileEnd = LastSound(file);
        for (const float pitch : {1.0f, 0.8f}) {
            SCOPED_TRACE(testing::Message() << name << " at pitch " << pitch);
            heard->clear();
            Manager().PlaySound(name, false, 0, pitch);
            // At pitch 0.8 a clip lasts 1 / 0.8 = 1.25 times as long; the extra 0.2 s lets its
            // last samples arrive.
            Wait(reader.Seconds() / pitch + 0.2f);
            const std::ptrdiff_t heardStart = FirstSound(*heard), heardEnd = LastSound(*heard);
            if (pitch == 1) {
                // This has to stop the test on failure, since the loop below reads the mix for the
                // whole length of the file.
                ASSERT_GE(heardEnd - heardStart, fileEnd - fileStart);
                int wrong = 0;
                for (std::ptrdiff_t i = 0; i <= fileEnd - fileStart; ++i) {
                    wrong += (*heard)[heardStart + i] != file[fileStart + i];
                }
                EXPECT_EQ(wrong, 0);
            } else {
                // A stretched clip has no samples equal to the file's, so only its length is
                // checked: 10000 samples at pitch 0.8 should give 12500, and 12375 is enough.
                EXPECT_GE(static_cast<float>(heardEnd - heardStart),
                          0.99f * static_cast<float>(fileEnd - fileStart) / pitch);
            }
        }
    }
}

TEST_F(Sounds, AnEffectStoppedOnPurposeFadesOutRatherThanDropToSilence) {
    const auto heard = Hear();
    const struct {
        const char* how;
        std::function<void(const SoundContext&)> stop;
    } cases[] = {
        {"its holder releases it", [](const SoundContext& sound) { sound.Release(); }},
        {"every effect is stopped", [](const SoundContext&) { Manager().StopSound(); }},
        {"the lobby returns",
         [](const SoundContext&) { MainRoot::instance->OnActiveSceneEventChanged(SceneReason::MainLobbyScene); }},
        {"another clip takes its source",
         [](const SoundContext& sound) { sound.Source()->SetClip(AudioClip::Load("button")); }},
    };
    constexpr float kRate = AudioDevice::kLoopbackRate;
    // Peak of the mix in [from, to). A negative start is raised to 0, but the end must not pass
    // what has been heard.
    const auto loudest = [&](std::ptrdiff_t from, std::ptrdiff_t to) {
        float peak = 0;
        for (std::ptrdiff_t i = std::max<std::ptrdiff_t>(from, 0); i < to; ++i)
            peak = std::max(peak, std::abs((*heard)[i]));
        return peak;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        heard->clear();
        // A loop does not end by itself, so the silence that follows can only come from the stop.
        const SoundContext loop = Manager().PlaySound("mushroom", true);
        Wait(0.5f);
        // The length of the mix just before the stop marks the moment of the stop, as no wait
        // comes between them.
        const auto stoppedAt = std::ssize(*heard);
        c.stop(loop);
        // The lobby starts its music at once.
        Manager().StopBGMSound();
        Wait(0.3f);
        const std::ptrdiff_t end = LastSound(*heard);
        const float steady = loudest(stoppedAt - static_cast<std::ptrdiff_t>(0.1f * kRate), stoppedAt);
        // The limits below are fractions of this level and would mean nothing next to silence.
        ASSERT_GT(steady, 0.05f);
        // Heard for most of the fade after the stop, falling all the while, and gone soon after it.
        EXPECT_GT(end - stoppedAt, 0.8f * AudioSystem::kFadeSeconds * kRate);
        EXPECT_LT(end - stoppedAt, (AudioSystem::kFadeSeconds + 0.02f) * kRate);
        const std::ptrdiff_t fade = end - stoppedAt;
        // A straight fade has a third of its level left when its last third begins, which is under
        // the 1 / 2.5 = 0.4 allowed here; a sound held at full level and then cut would fail.
        EXPECT_LT(loudest(end - fade / 3, end + 1), steady / 2.5f);
        // The last millisecond has to be nearly silent, or the end would be heard as a click.
        EXPECT_LT(loudest(end - static_cast<std::ptrdiff_t>(0.001f * kRate), end + 1), steady / 10);
    }
}

// The pause menu and the HUD's pause button hold every sound; what the ticks count stops at once, but what is heard
// fades out, and on resuming fades in again from where it was held.
TEST_F(Sounds, APauseFadesEverySoundOutAndResumingFadesItInFromWhereItWasHeld) {
    const auto heard = Hear();
    constexpr float kRate = AudioDevice::kLoopbackRate;
    constexpr auto kFade = static_cast<std::ptrdiff_t>(AudioSystem::kFadeSeconds * kRate);
    const auto loudest = [&](std::ptrdiff_t from, std::ptrdiff_t to) {
        float peak = 0;
        // Both ends are clamped here, because the windows after the resume are placed by time and
        // may reach past what has been heard.
        for (std::ptrdiff_t i = std::max<std::ptrdiff_t>(from, 0); i < std::min(to, std::ssize(*heard)); ++i)
            peak = std::max(peak, std::abs((*heard)[i]));
        return peak;
    };
    // Pauses at once and resumes after the given seconds, answering where in the mix each happened.
    const auto pauseFor = [&](float seconds) {
        // Each position is read right before the call it belongs to, with no tick between, so it
        // is exact to the sample.
        const std::ptrdiff_t pausedAt = std::ssize(*heard);
        Manager().PauseAllSound(true);
        Wait(seconds);
        const std::ptrdiff_t resumedAt = std::ssize(*heard);
        Manager().PauseAllSound(false);
        return std::pair{pausedAt, resumedAt};
    };

    for (const bool music : {false, true}) {
        SCOPED_TRACE(music ? "the music" : "a looping effect");
        heard->clear();
        if (music) {
            Manager().PlayBGMSound("ingame_bgm", true);
        } else {
            Manager().PlaySound("mushroom", true);
        }
        Wait(0.5f);
        const auto [pausedAt, resumedAt] = pauseFor(0.5f);
        Wait(0.5f);
        const float steady = loudest(pausedAt - static_cast<std::ptrdiff_t>(0.1f * kRate), pausedAt);
        ASSERT_GT(steady, 0.02f);
        // Heard through most of the fade, falling all the while, and then nothing until it resumes.
        const std::ptrdiff_t end = LastSound(std::span(*heard).first(resumedAt));
        // The end was searched for only before the resume; over the whole mix the resumed sound
        // would have been found instead.
        EXPECT_GT(end - pausedAt, 4 * kFade / 5);
        EXPECT_LT(end - pausedAt, kFade + static_cast<std::ptrdiff_t>(0.02f * kRate));
        EXPECT_LT(loudest(end - (end - pausedAt) / 3, end + 1), steady / 2.5f);
        // Back from nothing, not at full voice in its first milliseconds, and whole once the fade is over.
        EXPECT_LT(loudest(resumedAt, resumedAt + static_cast<std::ptrdiff_t>(0.002f * kRate)), steady / 10);
        // The window opens two fades after the resume, so the fade in is over, and its peak is
        // compared because the level varies within the sound.
        EXPECT_GT(loudest(resumedAt + 2 * kFade, resumedAt + static_cast<std::ptrdiff_t>(0.4f * kRate)), steady / 2);
        // The next round must hear its own sound alone, so both kinds are stopped and given time
        // to fade.
        Manager().StopSound();
        Manager().StopBGMSound();
        Wait(0.2f);
    }

    // A voice held half way through goes on from where the pause was asked for, sample for sample, once it has faded
    // in again: the device doesn't run ahead of the ticks by what it played while fading out.
    OggReader reader("king_laugh");
    std::vector<float> file;
    for (const std::int16_t sample : reader.Read(reader.Frames())) file.push_back(sample / 32768.0f);
    heard->clear();
    Manager().PlaySound("king_laugh");
    Wait(0.4f);
    const auto [pausedAt, resumedAt] = pauseFor(0.3f);
    // About 0.4 s of the clip has played already, so waiting its full length leaves that much to
    // spare after its end.
    Wait(reader.Seconds());
    const std::ptrdiff_t heardStart = FirstSound(*heard), fileStart = FirstSound(file);
    // Samples heard before the pause, plus the silence the file begins with. With the pause at
    // 20000, the first sound at 500 and 100 silent samples in the file, the clip was at 19600.
    const std::ptrdiff_t fileAtPause = pausedAt - heardStart + fileStart;
    // The first two fade lengths are skipped, since samples scaled by the fade in cannot equal the
    // file's; the comparison then runs to the file's end.
    const std::ptrdiff_t from = 2 * kFade, to = std::ssize(file) - fileAtPause;
    // Without a good stretch left to compare, a count of zero wrong samples would prove nothing.
    ASSERT_GT(to - from, static_cast<std::ptrdiff_t>(0.5f * kRate));
    int wrong = 0;
    for (std::ptrdiff_t i = from; i < to; ++i) wrong += (*heard)[resumedAt + i] != file[fileAtPause + i];
    EXPECT_EQ(wrong, 0);
    // And it is still counted to its end by the ticks, the pause left out.
    EXPECT_LE(LastSound(*heard) - resumedAt, to + static_cast<std::ptrdiff_t>(0.02f * kRate));
}

TEST_F(Sounds, TheRingCutsOneShotsAndPassesOverLoopsUntilAllLoop) {
    // This is the oldest sound in the ring, so it would be the first to go if loops were not
    // passed over.
    const SoundContext loop = Manager().PlaySound("mushroom", true);
    const SoundContext first = Manager().PlaySound("item_gain");
    // Clips of their own, since copies of one clip keep to a few slots.
    std::vector<AudioClip> others = AudioClip::LoadAll();
    std::erase_if(others,
                  [](const AudioClip& clip) { return clip.Name() == "item_gain" || clip.Name() == "mushroom"; });
    // Two slots are taken already, so starting at 2 fills the ring exactly; at() throws should
    // there be too few clips.
    for (int i = 2; i < Manager().maxAudioCount; ++i) Manager().PlaySound(others.at(i).Name());
    EXPECT_TRUE(first);

    // With no slot free, the oldest one-shot gives way, although the loop is older still.
    const SoundContext usurper = Manager().PlaySound("popup_up", true);
    EXPECT_TRUE(loop);
    EXPECT_FALSE(first);
    // A context that has lost its sound must do nothing, or it would stop or pause the one that
    // took its place.
    first.Release();
    first.Pause(true);
    ASSERT_TRUE(usurper);
    EXPECT_TRUE(usurper.Source()->IsPlaying());

    // These loops take the slots that loop and usurper do not hold. The one-shot after them finds
    // nothing but loops, and the oldest is cut.
    for (int i = 2; i < Manager().maxAudioCount; ++i) Manager().PlaySound("button", true);
    EXPECT_TRUE(loop);
    EXPECT_TRUE(Manager().PlaySound("button"));
    EXPECT_FALSE(loop);
}

TEST_F(Sounds, ACrowdOfOneClipKeepsToAFewVariedCopiesAndLeavesTheOthersSounding) {
    struct Heard {
        SoundContext other;
        std::vector<std::pair<float, float>> pitchAndVolume;
    };
    // A crowd's cries, each just after the last and all sounding together.
    const auto crowd = [&] {
        // A second without new sounds lets earlier ones stop counting towards the crowd, so both
        // calls of this start alike.
        Wait(1);
        Heard heard{Manager().PlaySound("item_gain")};
        for (int i = 0; i < 12; ++i) {
            // Without this gap the cries would count as one moment and share a single source.
            Wait(Manager().crowdSeconds);
            // Pitch and volume are read at once, before a later cry can take the same source.
            const Ref<AudioSource> source = Manager().PlaySound("JJ_die").Source();
            heard.pitchAndVolume.emplace_back(source->Pitch(), source->Volume());
        }
        return heard;
    };
    // The first number after the seed is drawn to know it, then the seed is set again. Had the
    // crowd drawn even once, the next draw would be a later number.
    Random::Seed(7);
    const float drawn = Random::Value();
    Random::Seed(7);
    const Heard heard = crowd();
    // The copies' variation leaves the game's own random numbers as they were.
    EXPECT_EQ(Random::Value(), drawn);
    EXPECT_TRUE(heard.other);
    EXPECT_EQ(std::ranges::count(Manager().PlayingSounds(), "JJ_die"), Manager().maxCopies);

    // The first copy plays as asked; the others are a little off, each differently, and none is louder.
    const auto& [firstPitch, firstVolume] = heard.pitchAndVolume[0];
    EXPECT_EQ(firstPitch, 1);
    std::set<float> pitches;
    for (const auto& [pitch, volume] : std::span(heard.pitchAndVolume).subspan(1)) {
        // Turns a ratio into cents, 1200 to the octave: pitch 1 gives 0, 1.01 about 17 and 2 gives
        // 1200. The 0.01 allows for rounding.
        EXPECT_NEAR(std::log2(pitch) * 1200, 0, Manager().copyPitchCents + 0.01f);
        EXPECT_LE(volume, firstVolume);
        pitches.insert(pitch);
    }
    // More than six different pitches among the eleven varied copies; a chance repeat is allowed.
    EXPECT_GT(pitches.size(), heard.pitchAndVolume.size() / 2);

    // The variation is the same on every launch.
    Do("relaunch; until UIStartMenu");
    Manager().StopSound();
    EXPECT_EQ(crowd().pitchAndVolume, heard.pitchAndVolume);
}

TEST_F(Sounds, APileUpAtOneMomentIsHeardOnceForEachClipAndTheLaterOnesQuieter) {
    Wait(1);
    const SoundContext first = Manager().PlaySound("zombie_hit");
    // The second request starts nothing and is given the source that already plays the clip.
    EXPECT_EQ(Manager().PlaySound("zombie_hit").Source(), first.Source());
    // A delayed one is a moment of its own, and so is one that plays through pauses.
    EXPECT_NE(Manager().PlaySound("zombie_hit", false, 0.5f).Source(), first.Source());
    EXPECT_NE(Manager().PlaySound("zombie_hit", false, 0, 1, true).Source(), first.Source());

    std::vector<AudioClip> others = AudioClip::LoadAll();
    std::erase_if(others, [](const AudioClip& clip) { return clip.Name() == "zombie_hit"; });
    std::vector<float> volumes;
    for (int i = 0; i < 3 * Manager().crowdSize; ++i)
        volumes.push_back(Manager().PlaySound(others.at(i).Name()).Source()->Volume());
    // The first, the delayed one and the one that plays through pauses; the repeated request added
    // none.
    EXPECT_EQ(std::ranges::count(Manager().PlayingSounds(), "zombie_hit"), 3);
    EXPECT_EQ(volumes.front(), first.Source()->Volume());
    EXPECT_LT(volumes.back(), volumes.front() * 0.75f);
    // With greater as the order this means that no volume is above the one before it; equal
    // neighbours pass.
    EXPECT_TRUE(std::ranges::is_sorted(volumes, std::greater<>()));
}

TEST_F(Sounds, TheClipsAreDecodedAheadFromAStagesLoadAndNotInTheMenus) {
    AudioSystem::Get().OpenLoopback();
    Do("wait 1");
    EXPECT_EQ(AudioSystem::Get().DecodingAhead(), 0);
    Do("stage 100; until MainGameLoadingScene");
    EXPECT_GT(AudioSystem::Get().DecodingAhead(), 0);
}

TEST_F(Sounds, AOneShotEndsAfterItsDelayAndLengthNotCountingPauses) {
    const float length = AudioClip::Load("item_gain").Length();
    const SoundContext sound = Manager().PlaySound("item_gain", false, 0.25f);
    Manager().PauseSound(true);
    // The pause outlasts the clip, so the sound would be gone by the check if paused time counted.
    Wait(length + 1);
    Manager().PauseSound(false);
    // The sound is due to end at 0.25 s plus its length, and the two checks fall 0.05 s before and
    // after that.
    Wait(length + 0.2f);
    EXPECT_TRUE(sound);
    Wait(0.1f);
    EXPECT_FALSE(sound);
}

TEST_F(Sounds, OnlyTheLobbyEndsASoundThatIgnoresPauses) {
    const SoundContext stubborn = Manager().PlaySound("mushroom", true, 0, 1, true);
    const SoundContext plain = Manager().PlaySound("item_gain", true);
    Manager().PauseAllSound(true);
    EXPECT_TRUE(stubborn.Source()->IsPlaying());
    EXPECT_FALSE(plain.Source()->IsPlaying());
    EXPECT_FALSE(Manager().MusicSource()->IsPlaying());

    // Stopping the effects spares a sound that ignores pauses; the return to the lobby ends that
    // one too.
    Manager().StopSound();
    EXPECT_TRUE(stubborn);
    EXPECT_FALSE(plain);
    MainRoot::instance->OnActiveSceneEventChanged(SceneReason::MainLobbyScene);
    EXPECT_FALSE(stubborn);
    EXPECT_TRUE(Manager().MusicSource()->IsPlaying());
}

TEST_F(Sounds, NewMusicEndsAFadeAndVolumesAreKept) {
    Manager().SetAudioBGMVolume(0.6f);
    Manager().SetAudioVolume(0.3f);
    Manager().FadeBGM(true, 1);
    Wait(1.1f);
    EXPECT_EQ(Manager().MusicSource()->Volume(), 0);
    // Music faded to nothing still plays, only at volume 0.
    EXPECT_TRUE(Manager().MusicSource()->IsPlaying());

    // This fade is still running when the new music starts. If it went on, the volume would be 0
    // again after the wait.
    Manager().FadeBGM(true, 1);
    Manager().PlayBGMSound("ui_bgm");
    Wait(1.1f);
    EXPECT_FLOAT_EQ(Manager().MusicSource()->Volume(), 0.6f);

    // Reading both volumes after a relaunch shows that they were stored and not just set on the
    // sources.
    Do("relaunch; until MainLobbyScene");
    EXPECT_FLOAT_EQ(Manager().MusicSource()->Volume(), 0.6f);
    EXPECT_FLOAT_EQ(Manager().PlaySound("button").Source()->Volume(), 0.3f);
}

TEST_F(Sounds, AMissingClipIsNamedAndLeavesTheMusic) {
    const Log::Capture log;
    EXPECT_FALSE(Manager().PlaySound("kazoo"));
    Manager().PlayBGMSound("dirge");
    EXPECT_TRUE(log.Contains("kazoo") && log.Contains("dirge"));
    // An unknown name must leave the clip that is playing in place rather than replace it with an
    // empty one.
    EXPECT_EQ(Manager().MusicSource()->Clip().Name(), "ui_bgm");
}

// A library with one music object and a group of just two sources, so a third effect at the same
// time finds none free.
class LibrarySounds : public GameTest {
protected:
    using Base = Kestrix::SoundObjectBase;

    Ref<Kestrix::SoundManager> manager = Template::FromText(R"(
        <Object name="Library">
          <Kestrix.SoundManager m_soundMusic="@Music" m_soundEffectGroup="@Group"/>
          <SoundObject name="Music" m_eType="MUSIC"><AudioSource/></SoundObject>
          <SoundObjectGroup name="Group"><AudioSource name="A"/><AudioSource name="B"/></SoundObjectGroup>
        </Object>)")
                                             .Instantiate()
                                             ->GetComponent<Kestrix::SoundManager>();

    // Empty when no source is free or the category is switched off, which the tests read as a
    // refusal.
    static Ref<AudioSource> Play() { return Kestrix::SoundManager::ReqPlayEffectGroup("Sound/button"); }
};

TEST_F(LibrarySounds, AGroupHandsOutOnlySourcesThatAreFree) {
    const Ref<AudioSource> first = Play(), second = Play();
    ASSERT_TRUE(first && second);
    EXPECT_NE(first.Get(), second.Get());
    EXPECT_FALSE(Play());
    // Long enough for the clip to end, which frees both sources; the search then hands out the
    // first of them again.
    Wait(1);
    EXPECT_EQ(Play().Get(), first.Get());
}

TEST_F(LibrarySounds, ACategorysSwitchSilencesItAloneAndLoopingMusicComesBack) {
    int changes = 0;
    Base::AddObserver(Base::TYPE::SOUNDS, [&](bool) { ++changes; });
    manager->PlayMusic(AudioClip::Load("ui_bgm"));
    const Ref<AudioSource> effect = Play();
    Base::SetOn(Base::TYPE::SOUNDS, false);
    // Setting the same value again is no change, so the observer hears of it only once.
    Base::SetOn(Base::TYPE::SOUNDS, false);
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(effect->IsPlaying());
    EXPECT_FALSE(Play());
    EXPECT_TRUE(manager->m_soundMusic->isPlaying());

    // Silences the categories for a while without losing the chosen settings: after the restore
    // the music returns, but the effects stay off as they were set.
    Base::ManualSetting(false);
    EXPECT_FALSE(manager->m_soundMusic->isPlaying());
    Base::RestoreSetting();
    EXPECT_TRUE(manager->m_soundMusic->isPlaying());
    EXPECT_FALSE(Play());
    Base::SetOn(Base::TYPE::SOUNDS, true);
    EXPECT_TRUE(Play());
}

TEST_F(LibrarySounds, VolumeFallsBetweenTheDistanceLimits) {
    const struct {
        float near, far, distance, volume;
    } cases[] = {{2, 10, 0, 1}, {2, 10, 6, 0.5f}, {2, 10, 20, 0}, {5, 5, 5, 1}, {5, 5, 5.1f, 0}};
    for (const auto& c : cases) {
        manager->m_fMinAudioDistance = c.near;
        manager->m_fMaxAudioDistance = c.far;
        EXPECT_FLOAT_EQ(manager->GetVolume(c.distance), c.volume) << c.distance;
    }
}

}  // namespace
