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
