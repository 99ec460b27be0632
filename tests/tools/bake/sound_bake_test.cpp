#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <span>

#include <fmt/format.h>

#include "engine/audio/ogg_reader.h"
#include "support/temp_folder.h"

namespace fs = std::filesystem;

namespace {

struct Heard {
    float seconds = 0;
    /// The loudness of each half, RMS from 0 to 1.
    float firstHalf = 0;
    float secondHalf = 0;
};

float Rms(std::span<const std::int16_t> samples) {
    double energy = 0;
    for (const std::int16_t sample : samples) energy += std::pow(sample / 32768.0, 2);
    return static_cast<float>(std::sqrt(energy / static_cast<double>(std::max<std::size_t>(samples.size(), 1))));
}

/// What comes after the last hundredth of a second louder than -60 dBFS.
float QuietTailSeconds(const fs::path& file) {
    OggReader reader(file.stem(), file);
    const std::vector<std::int16_t> samples = reader.Read(reader.Frames());
    const auto window = static_cast<std::size_t>(reader.Rate() / 100 * reader.Channels());
    std::size_t end = samples.size();
    while (end >= window && Rms(std::span(samples).subspan(end - window, window)) < 0.001f) end -= window;
    return static_cast<float>(samples.size() - end) / static_cast<float>(reader.Rate() * reader.Channels());
}

Heard Listen(const fs::path& file) {
    OggReader reader(file.stem(), file);
    std::vector<std::int16_t> samples = reader.Read(reader.Frames());
    const std::span<const std::int16_t> all(samples);
    return {reader.Seconds(), Rms(all.first(all.size() / 2)), Rms(all.last(all.size() / 2))};
}

/// Runs the real bake over recipes of the test's own.
bool Bake(const TempFolder& folder, const std::string& recipes) {
    folder.Write("source/sound/test.sound", recipes);
    return std::system(fmt::format("cd '{}' && '{}' source baked cache 2>log", folder.Path().string(), PLONKFIELD_BAKE)
                           .c_str()) == 0;
}

}  // namespace

TEST(SoundBake, EveryWaveSweepsTheWholeLengthBothWays) {
    const std::string waves[] = {"sine", "square", "triangle", "sawtooth"};
    const struct { std::string suffix, hertz; } sweeps[] = {{"down", "930/620"}, {"up", "190/520"}, {"steady", "440"}};

    TempFolder folder;
    std::string recipes;
    for (const std::string& wave : waves) {
        for (const auto& sweep : sweeps)
            recipes += fmt::format("[{}_{}]\nsynth 0.4 {} {}\n", wave, sweep.suffix, wave, sweep.hertz);
    }
    ASSERT_TRUE(Bake(folder, recipes));

    for (const std::string& wave : waves) {
        for (const auto& sweep : sweeps) {
            const std::string name = wave + "_" + sweep.suffix;
            const Heard heard = Listen(folder / "baked/audio" / (name + ".ogg"));
            EXPECT_NEAR(heard.seconds, 0.4, 0.01) << name;
            // A steady tone sounds as loud at its end as at its start: the body isn't lost on the way.
            EXPECT_GT(heard.secondHalf, heard.firstHalf * 0.7f) << name;
        }
    }
}

TEST(SoundBake, AFinishedSoundEndsWhereItFallsBelowSixtyDecibelsAndALoopKeepsItsLength) {
    TempFolder folder;
    ASSERT_TRUE(Bake(folder,
                     "[bell]\nhit synth 0.3 sine 880\nfx reverb 80\n"
                     "[chime] -12dB\nhit synth 0.5 triangle 1320\nfx reverb 50\n"
                     "[beat] loop=1\nhit synth 0.1 sine 440/220\n"));
    for (const char* name : {"bell", "chime"}) {
        const fs::path file = folder / "baked/audio" / (std::string(name) + ".ogg");
        // A reverb's tail runs on for two seconds below that; what is left is the fade-out and the encoder's slack.
        EXPECT_LT(QuietTailSeconds(file), 0.1) << name;
        EXPECT_GT(Listen(file).seconds, 0.3) << name;
    }
    EXPECT_NEAR(Listen(folder / "baked/audio/beat.ogg").seconds, 1, 0.001);
}

TEST(SoundBake, ATunesPartsStandApartInStereo) {
    TempFolder folder;
    folder.Write("source/music/duet.abc",
                 "X:1\nT:Duet\nM:4/4\nL:1/8\nQ:1/4=120\nK:C\nV:1\n%%MIDI program 73\n"
                 "|: c2 e2 g2 e2 | d2 f2 a2 f2 :|\nV:2\n%%MIDI program 32\n|: C,4 G,,4 | D,4 A,,4 :|\n");
    ASSERT_TRUE(Bake(folder, "[tick]\nhit synth 0.05 sine 2000\n"));
    OggReader reader("duet", folder / "baked/audio/duet.ogg");
    ASSERT_EQ(reader.Channels(), 2);
    const std::vector<std::int16_t> samples = reader.Read(reader.Frames());
    double mid = 0, side = 0;
    for (std::size_t i = 0; i + 1 < samples.size(); i += 2) {
        mid += std::pow((samples[i] + samples[i + 1]) / 2.0, 2);
        side += std::pow((samples[i] - samples[i + 1]) / 2.0, 2);
    }
    EXPECT_GT(10 * std::log10(side / mid), -20);
}
