/*
 * Plays clips and checks what comes out, down to single samples. The fixture writes recipes into a
 * temporary folder, runs the real bake on them and mounts the result, so sound takes its whole way
 * from recipe through file and decoder to the mixer. Listen ticks the engine and renders a
 * loopback device in step, which keeps most checks independent of real time. Where a background
 * thread decodes or reads lengths, the tests poll with a limit.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <span>
#include <thread>

#include "engine/audio/audio_channel.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/clip_lengths.h"
#include "engine/audio/ogg_reader.h"
#include "engine/audio/tune_stream.h"
#include "engine/core/content.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "support/temp_folder.h"
#include "support/true_peak.h"

namespace fs = std::filesystem;

namespace {

// Needs at least one sample, as an empty span would give 0 / 0, which is NaN.
float Rms(std::span<const float> samples) {
    float energy = 0;
    for (const float sample : samples) energy += sample * sample;
    return std::sqrt(energy / static_cast<float>(samples.size()));
}

// Counts the upward zero crossings, one per cycle. In 0.05 s a tone of 440 Hz has 22, and one more
// or less at the edges shifts the result by 20 Hz, which is why callers allow 25.
float Hertz(const std::vector<float>& samples) {
    int rises = 0;
    for (std::size_t i = 1; i < samples.size(); ++i) rises += samples[i - 1] < 0 && samples[i] >= 0;
    return static_cast<float>(rises) * AudioDevice::kLoopbackRate / static_cast<float>(samples.size());
}

/// Plays clips that the real bake has made from the test's own recipes.
struct AudioTest : testing::Test {
    bool Bake() {
        // The bake tool is looked for beside the running test, whatever the working directory. Its
        // complaints go to the file "log" in the folder, which is written anew on each run.
        const fs::path tool = fs::read_symlink("/proc/self/exe").replace_filename("plonkfield-bake");
        Content::Mount(folder / "baked");
        return std::system(
                   fmt::format("cd '{}' && '{}' source baked cache 2>log", folder.Path().string(), tool.string())
                       .c_str()) == 0;
    }
    void BakeTones() {
        // The loop holds 440 * 6.25 = 2750 whole cycles, so its end meets its start without a
        // step.
        folder.Write("source/sound/tones.sound",
                     "[short_tone]\nsynth 0.5 sine 440\n[long_tone]\nsynth 6 sine 440\n"
                     "[long_loop] loop\nsynth 6.25 sine 440");
        // A failure here leaves only this helper; the calling test goes on.
        ASSERT_TRUE(Bake());
    }
    // Ticks before it renders, so that what a tick starts is in that tick's 1/60 s of sound. 0.05
    // s makes 3 ticks.
    std::vector<float> Listen(AudioDevice& device, float seconds) {
        std::vector<float> heard;
        for (int tick = 0; tick < std::lround(seconds * 60); ++tick) {
            engine.Tick();
            std::ranges::copy(device.Render(AudioDevice::kLoopbackRate / 60), std::back_inserter(heard));
        }
        return heard;
    }

    // Declared before the engine and so removed after it, since sounds may read the files until
    // the engine ends.
    TempFolder folder;
    Engine engine;
    Ref<AudioSource> source = Object::Create("Sound")->AddComponent<AudioSource>();
};

TEST_F(AudioTest, PlayingFollowsTheTicksWithoutADevice) {
    BakeTones();
    // Counts ticks until the source falls silent, at most 600. A looping source never does, so it
    // gives exactly 10 s.
    const auto secondsPlaying = [&] {
        int ticks = 0;
        for (; source->IsPlaying() && ticks < 600; ++ticks) engine.Tick();
        return ticks / 60.0;
    };
    source->SetClip(AudioClip::Load("Sound/short_tone"));
    EXPECT_NEAR(source->Clip().Length(), 0.5, 0.01);
    Clock::SetTimeScale(0);
    source->SetPitch(2);
    // The delay isn't shortened by the pitch, but the clip is: 1 + 0.5 / 2 = 1.25 s. A time scale
    // of 0 must stop neither.
    source->PlayDelayed(1);
    EXPECT_NEAR(secondsPlaying(), 1.25, 0.04);

    source->SetPitch(1);
    source->Play();
    engine.Run(0.3f);
    source->Pause();
    engine.Run(1);
    EXPECT_FALSE(source->IsPlaying());
    // Goes on from where the pause came, 0.3 s into a clip of 0.5 s, so 0.2 s are left.
    source->Play();
    EXPECT_NEAR(secondsPlaying(), 0.2, 0.04);

    source->SetLoop(true);
    source->Play();
    EXPECT_EQ(secondsPlaying(), 10);
    source->SetEnabled(false);
    EXPECT_FALSE(source->IsPlaying());

    const Log::Capture log;
    EXPECT_FALSE(AudioClip::Load("no_such_sound"));
    EXPECT_TRUE(log.Contains("no_such_sound"));
}

TEST_F(AudioTest, KeptAndStreamedClipsReachTheDevice) {
    BakeTones();
    AudioDevice& device = AudioSystem::Get().OpenLoopback();
    // Throws away the first 0.05 s, in which a change may still be ramping, and measures the next
    // 0.05 s.
    const auto settled = [&] {
        Listen(device, 0.05f);
        return Listen(device, 0.05f);
    };
    for (const char* name : {"short_tone", "long_tone"}) {
        SCOPED_TRACE(name);
        source->SetClip(AudioClip::Load(name));
        // Set back for the second clip, as the first round leaves volume 0.5 and pitch 2.
        source->SetVolume(1);
        source->SetPitch(1);
        source->PlayDelayed(0.2f);
        EXPECT_EQ(Rms(Listen(device, 0.2f)), 0);
        const auto plain = settled();
        EXPECT_GT(Rms(plain), 0.03);
        EXPECT_NEAR(Hertz(plain), 440, 25);

        source->Pause();
        // A pause fades out instead of cutting off, so silence can be expected only after the
        // fade.
        Listen(device, AudioSystem::kFadeSeconds);
        EXPECT_LT(Rms(settled()), 1e-4);
        source->UnPause();
        source->SetVolume(0.5f);
        source->SetPitch(2);
        const auto changed = settled();
        EXPECT_NEAR(Rms(changed) / Rms(plain), 0.5, 0.05);
        EXPECT_NEAR(Hertz(changed), 880, 25);
        source->Stop();
        Listen(device, AudioSystem::kFadeSeconds);
        EXPECT_LT(Rms(settled()), 1e-4);
        Listen(device, 0.1f);
    }
}

TEST_F(AudioTest, AClipsLengthIsReadOffItsPagesAsTheDecoderWouldCountIt) {
    BakeTones();
    for (const char* name : {"short_tone", "long_tone", "long_loop"}) {
        SCOPED_TRACE(name);
        const OggReader reader(name);
        const std::optional<float> peeked = OggReader::PeekSeconds(name);
        ASSERT_TRUE(peeked);
        // Compared without a tolerance: the peeked length must be the same float that frames
        // divided by rate give.
        EXPECT_EQ(*peeked, static_cast<float>(reader.Frames()) / static_cast<float>(reader.Rate()));
    }
    EXPECT_NEAR(AudioClip::Load("long_tone").Length(), 6, 0.01);

    // Cut short, the file has no last page: the length is left to the decoder.
    const fs::path whole = folder / "baked/audio/long_tone.ogg";
    std::string bytes(fs::file_size(whole), '\0');
    std::ifstream(whole, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    folder.Write("baked/audio/cut.ogg", std::string_view(bytes).substr(0, bytes.size() / 2));
    EXPECT_FALSE(OggReader::PeekSeconds("cut"));
    EXPECT_FALSE(OggReader::PeekSeconds("no_such_clip"));
}

TEST_F(AudioTest, LengthsReadAheadAreKeptAsTheTicksCountThemAndNeedTheirFilesNoMore) {
    BakeTones();
    std::vector<ClipLengths::Job> jobs;
    std::map<std::string, float> counted;
    for (const char* name : {"short_tone", "long_tone", "long_loop"}) {
        counted[name] = AudioClip::Load(name).Length();
        jobs.push_back({name, folder / "baked/audio" / (std::string(name) + ".ogg")});
    }
    ClipLengths lengths;
    lengths.ReadAhead(jobs);
    // Waits for the last job for 3 s or a little more, which relies on the jobs being read in
    // order. If time runs out, the comparisons below fail.
    for (int waits = 0; !lengths.Find("long_loop") && waits < 3000; ++waits) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // With the files gone, Find can answer only from what it has kept.
    for (const ClipLengths::Job& job : jobs) fs::remove(job.file);
    for (const auto& [name, seconds] : counted) EXPECT_EQ(lengths.Find(name), seconds) << name;
    EXPECT_FALSE(lengths.Find("no_such_clip"));
}

TEST_F(AudioTest, ATuneStreamGivesTheReadersPiecesInTurnAndThenTheStartAgain) {
    BakeTones();
    OggReader reader("long_tone");
    std::vector<std::vector<std::int16_t>> pass;
    for (auto piece = reader.Read(TuneStream::kPieceFrames); !piece.empty();
         piece = reader.Read(TuneStream::kPieceFrames)) {
        pass.push_back(std::move(piece));
    }
    // With at least three pieces the pass has a start, a middle and an end to get wrong.
    ASSERT_GT(pass.size(), 2u);

    TuneStream stream("long_tone", folder / "baked/audio/long_tone.ogg");
    for (int round = 0; round < 2; ++round) {
        for (std::size_t i = 0; i < pass.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "round " << round << ", piece " << i);
            const std::optional<TuneStream::Piece> piece = stream.Next(true);
            ASSERT_TRUE(piece);
            EXPECT_EQ(piece->samples, pass[i]);
            EXPECT_EQ(piece->channels, reader.Channels());
            EXPECT_EQ(piece->rate, reader.Rate());
            // The mark tells a restart from the first start. With n pieces in a pass, call n + 1
            // gives piece 0 again, now marked. The last piece stays short and isn't filled up from
            // the next round, or it would differ from pass[i].
            EXPECT_EQ(piece->fromTheStart, round > 0 && i == 0);
        }
    }

    const Log::Capture log;
    TuneStream missing("no_such_tune", folder / "baked/audio/no_such_tune.ogg");
    EXPECT_FALSE(missing.Next(true));
    EXPECT_TRUE(log.Contains("no_such_tune"));
}

TEST_F(AudioTest, AStreamLoopsWithoutAGap) {
    BakeTones();
    AudioDevice& device = AudioSystem::Get().OpenLoopback();
    source->SetClip(AudioClip::Load("long_loop"));
    source->SetLoop(true);
    source->Play();
    const auto heard = Listen(device, 13);
    constexpr std::size_t kWindow = 100;
    float quietest = 1;
    // 13 s cross the seam of the 6.25 s loop twice. The windows overlap by half, so a silence of
    // 150 samples covers at least one of them wholly, wherever it falls, and brings the quietest
    // down to 0.
    for (std::size_t at = 1000; at + kWindow < heard.size(); at += kWindow / 2) {
        quietest = std::min(quietest, Rms(std::span(heard).subspan(at, kWindow)));
    }
    EXPECT_GT(quietest, 0.03);
}

TEST_F(AudioTest, EveryShortClipOfTheGameSoundsWholeATickLateUntilDecodedAheadThenOnTime) {
    AudioDevice& device = AudioSystem::Get().OpenLoopback();
    constexpr int kTickFrames = AudioDevice::kLoopbackRate / 60;
    std::vector<AudioClip> clips = AudioClip::LoadAll();
    std::erase_if(clips, [](const AudioClip& clip) { return clip.Length() > AudioChannel::kStreamAboveSeconds; });
    ASSERT_GT(clips.size(), 100u);

    // The device mixes to one channel, which changes nothing of a clip of one channel.
    const auto ticksLate = [&](const AudioClip& clip) {
        OggReader reader(clip.Name());
        EXPECT_EQ(reader.Channels(), 1);
        const auto file = reader.Read(reader.Frames());
        source->SetClip(clip);
        source->Play();
        const auto heard = Listen(device, clip.Length() + 0.1f);
        // File and output are lined up at their first sample that isn't 0, so silence at the head
        // of a clip doesn't count as delay.
        const auto fileStart = std::ranges::find_if(file, [](int sample) { return sample != 0; }) - file.begin();
        const auto heardStart = std::ranges::find_if(heard, [](float sample) { return sample != 0; }) - heard.begin();
        // The ticks count a clip heard a tick late as if it had started on time, and the device plays it to its end.
        const auto whole = std::ssize(file) - fileStart;
        int wrong = 0;
        for (std::ptrdiff_t i = 0; i < whole && heardStart + i < std::ssize(heard); ++i) {
            // Exact equality is meant: a 16-bit sample divided by 32768 has no rounding in a
            // float, so an untouched clip arrives bit for bit.
            wrong += heard[heardStart + i] != static_cast<float>(file[fileStart + i]) / 32768;
        }
        EXPECT_EQ(wrong, 0) << clip.Name();
        EXPECT_GE(std::ssize(heard) - heardStart, whole) << clip.Name();
        return (heardStart - fileStart) / kTickFrames;
    };
    for (std::size_t i = 0; i < clips.size(); ++i) {
        // The first half is played before anything is decoded ahead and must come a tick late, the
        // rest on time. With 101 clips, 0 to 49 are late and 50 to 100 aren't. The wait gives up
        // after about 30 s.
        if (i == clips.size() / 2) {
            AudioClip::DecodeAllAhead();
            for (int waits = 0; AudioSystem::Get().DecodingAhead() > 0 && waits < 3000; ++waits) {
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
            ASSERT_EQ(AudioSystem::Get().DecodingAhead(), 0);
        }
        EXPECT_EQ(ticksLate(clips[i]), i < clips.size() / 2 ? 1 : 0) << clips[i].Name();
    }
}

TEST_F(AudioTest, ACrowdOfTheLoudestHitsStaysAtOneDecibelUnderFullScaleBetweenSamplesToo) {
    AudioDevice& device = AudioSystem::Get().OpenLoopback({.channels = 2});
    AudioSystem::Get().SetWaitForSamples(true);
    for (const int ticksApart : {0, 1}) {
        SCOPED_TRACE(ticksApart);
        std::vector<Ref<AudioSource>> crowd;
        std::vector<float> heard;
        // 32 equal hits on the same tick add up to 32 times the amplitude, about 30 dB more. In
        // the second round they start a tick apart, the last 31 ticks after the first.
        for (int i = 0; i < 32; ++i) {
            crowd.push_back(Object::Create("Hit")->AddComponent<AudioSource>());
            crowd.back()->SetClip(AudioClip::Load("hitting_baseball_power"));
            crowd.back()->PlayDelayed(static_cast<float>(i * ticksApart) / 60);
        }
        std::ranges::copy(Listen(device, 1.5f), std::back_inserter(heard));
        const float peak = TruePeakDb(heard, 2);
        EXPECT_LE(peak, -1);
        // The lower bound catches a mix that stays under the limit merely by being far too quiet.
        EXPECT_GT(peak, -3);
        for (const Ref<AudioSource>& hit : crowd) hit->GetObject()->Destroy();
        Listen(device, 0.5f);
    }
}

TEST(AudioQuit, AQuitStopsTheDecoderInTheMiddleOfItsClips) {
    // The quit is the end of each round, when the engine is destroyed after the source's
    // reference. Nothing is asserted about it: the test passes by neither hanging nor crashing.
    // The three waits catch the decoder at different points.
    for (const int milliseconds : {0, 2, 20}) {
        SCOPED_TRACE(milliseconds);
        Engine engine;
        AudioSystem::Get().OpenLoopback();
        AudioClip::DecodeAllAhead();
        // A sound that holds a decoded clip goes with the scene, before the clips do.
        const Ref<AudioSource> source = Object::Create("Sound")->AddComponent<AudioSource>();
        source->SetClip(AudioClip::Load("zombie_hit"));
        source->Play();
        engine.Run(0.05f);
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
        // If the decoder had already finished, the quit would interrupt nothing and the round
        // would prove nothing.
        EXPECT_GT(AudioSystem::Get().DecodingAhead(), 0);
    }
}

TEST_F(AudioTest, TheGuidesExamplesBakeToAudibleUnclippedClips) {
    const std::string guide = ReadFile(fs::path(PLONKFIELD_TESTS_DIR) / "../docs/sound.md").value();
    // Takes the text from the marker up to the fence that closes its code block. If the guide no
    // longer has the marker, substr throws std::out_of_range and the test fails.
    const auto block = [&](std::string_view start) {
        const std::size_t from = guide.find(start);
        return guide.substr(from, guide.find("```", from) - from);
    };
    folder.Write("source/sound/cookbook.sound", block("[thud]"));
    folder.Write("source/music/skeleton.abc", block("X:1"));
    ASSERT_TRUE(Bake()) << *ReadFile(folder / "log");
    // 32 beats of 60 / 140 s each, about 13.71 s.
    EXPECT_NEAR(AudioClip::Load("skeleton").Length(), 8 * 4 * 60.0 / 140, 0.001);
    EXPECT_NEAR(AudioClip::Load("siren").Length(), 0.8, 0.001);

    // This takes in the game's own clips as well.
    for (const AudioClip& clip : AudioClip::LoadAll()) {
        OggReader reader(clip.Name());
        int peak = 0;
        // abs works on an int, so -32768 becomes 32768 without overflow. The check below then
        // takes a sample at either end of the 16-bit range as clipped.
        for (const int sample : reader.Read(reader.Frames())) peak = std::max(peak, std::abs(sample));
        EXPECT_GT(peak, 500) << clip.Name();
        EXPECT_LT(peak, INT16_MAX) << clip.Name();
    }
}

TEST_F(AudioTest, TheBakeNamesWhatIsWrongWithARecipe) {
    const std::pair<const char*, const char*> cases[] = {
        {"[a]\nsynth 0.1 sine 440\nnotes 8 0.1 H4", "bad.sound: line 3: [a]: 'H4'"},
        {"[a]\nsynth sine 440", "line 2"},
        {"[a]\nuse a", "no [a] earlier"},
        {"[a]\nsynth 0.1 sine 440\n[a]", "bad.sound:3: the sound 'a' is already made"},
    };
    for (const auto& [recipe, complaint] : cases) {
        folder.Write("source/sound/bad.sound", recipe);
        EXPECT_FALSE(Bake());
        EXPECT_PRED_FORMAT2(testing::IsSubstring, complaint, *ReadFile(folder / "log"));
    }
}

}  // namespace
