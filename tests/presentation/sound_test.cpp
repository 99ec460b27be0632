#include <set>
#include <span>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/scene/template.h"
#include "presentation/audio/library/sound_manager.h"
#include "presentation/audio/library/sound_object.h"
#include "presentation/audio/library/sound_object_group.h"
#include "presentation/audio/sound_manager.h"
#include "support/game_test.h"

namespace {

class Sounds : public GameTest {
protected:
    Sounds() { Manager().StopSound(); }

    static SoundManager& Manager() { return *SoundManager::instance; }
};

TEST_F(Sounds, TheRingCutsOneShotsAndPassesOverLoopsUntilAllLoop) {
    const SoundContext loop = Manager().PlaySound("mushroom", true);
    const SoundContext first = Manager().PlaySound("item_gain");
    // Clips of their own, since copies of one clip keep to a few slots.
    std::vector<AudioClip> others = AudioClip::LoadAll();
    std::erase_if(others,
                  [](const AudioClip& clip) { return clip.Name() == "item_gain" || clip.Name() == "mushroom"; });
    for (int i = 2; i < Manager().maxAudioCount; ++i) Manager().PlaySound(others.at(i).Name());
    EXPECT_TRUE(first);

    const SoundContext usurper = Manager().PlaySound("popup_up", true);
    EXPECT_TRUE(loop);
    EXPECT_FALSE(first);
    first.Release();
    first.Pause(true);
    ASSERT_TRUE(usurper);
    EXPECT_TRUE(usurper.Source()->IsPlaying());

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
        Wait(1);
        Heard heard{Manager().PlaySound("item_gain")};
        for (int i = 0; i < 12; ++i) {
            Wait(Manager().crowdSeconds);
            const Ref<AudioSource> source = Manager().PlaySound("JJ_die").Source();
            heard.pitchAndVolume.emplace_back(source->Pitch(), source->Volume());
        }
        return heard;
    };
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
        EXPECT_NEAR(std::log2(pitch) * 1200, 0, Manager().copyPitchCents + 0.01f);
        EXPECT_LE(volume, firstVolume);
        pitches.insert(pitch);
    }
    EXPECT_GT(pitches.size(), heard.pitchAndVolume.size() / 2);

    // The variation is the same on every launch.
    Do("relaunch; until UIStartMenu");
    Manager().StopSound();
    EXPECT_EQ(crowd().pitchAndVolume, heard.pitchAndVolume);
}

TEST_F(Sounds, APileUpAtOneMomentIsHeardOnceForEachClipAndTheLaterOnesQuieter) {
    Wait(1);
    const SoundContext first = Manager().PlaySound("zombie_hit");
    EXPECT_EQ(Manager().PlaySound("zombie_hit").Source(), first.Source());
    // A delayed one is a moment of its own, and so is one that plays through pauses.
    EXPECT_NE(Manager().PlaySound("zombie_hit", false, 0.5f).Source(), first.Source());
    EXPECT_NE(Manager().PlaySound("zombie_hit", false, 0, 1, true).Source(), first.Source());

    std::vector<AudioClip> others = AudioClip::LoadAll();
    std::erase_if(others, [](const AudioClip& clip) { return clip.Name() == "zombie_hit"; });
    std::vector<float> volumes;
    for (int i = 0; i < 3 * Manager().crowdSize; ++i)
        volumes.push_back(Manager().PlaySound(others.at(i).Name()).Source()->Volume());
    EXPECT_EQ(std::ranges::count(Manager().PlayingSounds(), "zombie_hit"), 3);
    EXPECT_EQ(volumes.front(), first.Source()->Volume());
    EXPECT_LT(volumes.back(), volumes.front() * 0.75f);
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
    Wait(length + 1);
    Manager().PauseSound(false);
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
    EXPECT_TRUE(Manager().MusicSource()->IsPlaying());

    Manager().FadeBGM(true, 1);
    Manager().PlayBGMSound("ui_bgm");
    Wait(1.1f);
    EXPECT_FLOAT_EQ(Manager().MusicSource()->Volume(), 0.6f);

    Do("relaunch; until MainLobbyScene");
    EXPECT_FLOAT_EQ(Manager().MusicSource()->Volume(), 0.6f);
    EXPECT_FLOAT_EQ(Manager().PlaySound("button").Source()->Volume(), 0.3f);
}

TEST_F(Sounds, AMissingClipIsNamedAndLeavesTheMusic) {
    const Log::Capture log;
    EXPECT_FALSE(Manager().PlaySound("kazoo"));
    Manager().PlayBGMSound("dirge");
    EXPECT_TRUE(log.Contains("kazoo") && log.Contains("dirge"));
    EXPECT_EQ(Manager().MusicSource()->Clip().Name(), "ui_bgm");
}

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

    static Ref<AudioSource> Play() { return Kestrix::SoundManager::ReqPlayEffectGroup("Sound/button"); }
};

TEST_F(LibrarySounds, AGroupHandsOutOnlySourcesThatAreFree) {
    const Ref<AudioSource> first = Play(), second = Play();
    ASSERT_TRUE(first && second);
    EXPECT_NE(first.Get(), second.Get());
    EXPECT_FALSE(Play());
    Wait(1);
    EXPECT_EQ(Play().Get(), first.Get());
}

TEST_F(LibrarySounds, ACategorysSwitchSilencesItAloneAndLoopingMusicComesBack) {
    int changes = 0;
    Base::AddObserver(Base::TYPE::SOUNDS, [&](bool) { ++changes; });
    manager->PlayMusic(AudioClip::Load("ui_bgm"));
    const Ref<AudioSource> effect = Play();
    Base::SetOn(Base::TYPE::SOUNDS, false);
    Base::SetOn(Base::TYPE::SOUNDS, false);
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(effect->IsPlaying());
    EXPECT_FALSE(Play());
    EXPECT_TRUE(manager->m_soundMusic->isPlaying());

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
