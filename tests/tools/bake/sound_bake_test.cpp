/*
 * Bakes short recipes with the real tool in a temporary folder, measures the Ogg files that come
 * out, and holds the shipped clips to the same checks. Bake writes the recipes and runs the tool,
 * small helpers measure level and length, and Faults turns what is wrong with a clip into
 * messages, none for a good one. One test feeds Faults clips made with sox, to show that it finds
 * what it looks for.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <numbers>
#include <span>
#include <sstream>

#include <fmt/ranges.h>

#include "engine/audio/ogg_reader.h"
#include "engine/core/content.h"
#include "support/temp_folder.h"

namespace fs = std::filesystem;

namespace {

struct Heard {
    float seconds = 0;
    /// The loudness of each half, RMS from 0 to 1.
    float firstHalf = 0;
    float secondHalf = 0;
};

// Samples are scaled by 32768, so a constant 16384 gives 0.5. Channels are taken together, and an
// empty span gives 0, since the divisor is at least 1.
float Rms(std::span<const std::int16_t> samples) {
    double energy = 0;
    for (const std::int16_t sample : samples) energy += std::pow(sample / 32768.0, 2);
    return static_cast<float>(std::sqrt(energy / static_cast<double>(std::max<std::size_t>(samples.size(), 1))));
}

/// What comes after the last hundredth of a second louder than -60 dBFS.
float QuietTailSeconds(const fs::path& file) {
    OggReader reader(file.stem(), file);
    const std::vector<std::int16_t> samples = reader.Read(reader.Frames());
    // Counts the samples of all channels: 44100 Hz in stereo gives 441 * 2 = 882.
    const auto window = static_cast<std::size_t>(reader.Rate() / 100 * reader.Channels());
    // Moves back from the end by whole windows while they stay under 0.001, which is -60 dBFS. The
    // result is thus a multiple of a hundredth of a second.
    std::size_t end = samples.size();
    while (end >= window && Rms(std::span(samples).subspan(end - window, window)) < 0.001f) end -= window;
    return static_cast<float>(samples.size() - end) / static_cast<float>(reader.Rate() * reader.Channels());
}

Heard Listen(const fs::path& file) {
    OggReader reader(file.stem(), file);
    std::vector<std::int16_t> samples = reader.Read(reader.Frames());
    const std::span<const std::int16_t> all(samples);
    // Both halves round down, so an odd count leaves the middle sample out.
    return {reader.Seconds(), Rms(all.first(all.size() / 2)), Rms(all.last(all.size() / 2))};
}

// Takes squares, hence 10 and not 20: a level of 0.1 comes in as 0.01 and gives -20 dB. Silence
// gives -200 and not minus infinity, so the difference of two silent sides is 0 and not NaN.
double Decibels(double meanSquare) {
    return meanSquare > 0 ? 10 * std::log10(meanSquare) : -200;
}

/// What a player would hear as wrong with a baked clip: a finished one that stops while it still sounds, a peak over
/// the -4.4 dBFS that leaves room for the mix, and, in stereo, a whole or a bass that leans to one side.
std::vector<std::string> Faults(const fs::path& file, bool finished) {
    OggReader reader(file.stem(), file);
    const std::vector<std::int16_t> samples = reader.Read(reader.Frames());
    const int channels = reader.Channels(), rate = reader.Rate();
    std::vector<std::string> faults;

    // The loudest hundredth of a second of the last two: a fade of a few milliseconds doesn't hide a cut.
    const auto window = static_cast<std::size_t>(rate / 100 * channels);
    // A clip shorter than two windows is searched from its start.
    const std::size_t end = std::min(samples.size(), 2 * window);
    double loudestEnd = 0;
    // Slides by one frame, so the loudest stretch is found wherever it begins.
    for (std::size_t from = samples.size() - end; from + window <= samples.size(); from += channels) {
        // Squares the RMS back into the mean square that Decibels takes; the limit of -40 dB below
        // is an RMS of 0.01.
        loudestEnd = std::max(loudestEnd, std::pow(Rms(std::span(samples).subspan(from, window)), 2.0));
    }
    if (finished && Decibels(loudestEnd) > -40)
        faults.push_back(fmt::format("ends at {:.1f} dBFS", Decibels(loudestEnd)));

    // The projection serves only the comparison, so the result keeps its sign and needs abs again
    // below. Both work on int, where -32768 becomes 32768 without overflow.
    const auto peak = std::ranges::max(samples, {}, [](std::int16_t v) { return std::abs(v); });
    // The extra 0.05 dB lets a sample of up to about 19,860 of 32768 pass.
    if (const double peakDb = 20 * std::log10(std::abs(peak) / 32768.0); peakDb > -4.4 + 0.05)
        faults.push_back(fmt::format("peaks at {:.1f} dBFS", peakDb));

    if (channels == 2) {
        // The bass through a Butterworth low-pass at 120 Hz, each side on its own.
        const double w = 2 * std::numbers::pi * 120 / rate, alpha = std::sin(w) / std::sqrt(2.0), c = std::cos(w);
        const double b0 = (1 - c) / 2 / (1 + alpha), b1 = 2 * b0, a1 = -2 * c / (1 + alpha),
                     a2 = (1 - alpha) / (1 + alpha);
        double whole[2] = {}, bass[2] = {}, state[2][2] = {};
        for (std::size_t i = 0; i < samples.size(); ++i) {
            // Samples are interleaved, left first, so the index's parity picks the side and its
            // own filter state.
            const int side = static_cast<int>(i % 2);
            const double x = samples[i] / 32768.0, y = b0 * x + state[side][0];
            // The first state must take the second's old value before the next line replaces it.
            // There b0 stands in for b2, which is equal to it in this low-pass.
            state[side][0] = b1 * x - a1 * y + state[side][1];
            state[side][1] = b0 * x - a2 * y;
            whole[side] += x * x;
            bass[side] += y * y;
        }
        // The sums needn't be divided by their count, which is the same for both sides and cancels
        // out. Levels of 0.2 left and 0.25 right give +1.9 dB.
        if (const double lean = Decibels(whole[1]) - Decibels(whole[0]); std::abs(lean) > 0.5)
            faults.push_back(fmt::format("leans {:+.1f} dB to the right", lean));
        if (const double lean = Decibels(bass[1]) - Decibels(bass[0]); std::abs(lean) > 0.5)
            faults.push_back(fmt::format("its bass leans {:+.1f} dB to the right", lean));
    }
    return faults;
}

/// Runs the real bake over recipes of the test's own.
bool Bake(const TempFolder& folder, const std::string& recipes) {
    folder.Write("source/sound/test.sound", recipes);
    // The tool gets paths relative to the folder, so the cd must come first. Its error output goes
    // to a file there, and a failure of either command gives false.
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
        // The name in brackets becomes the name of the baked file, so "[sine_down]" is read back
        // below as sine_down.ogg.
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
        // Guards against a trim that cuts too much: the bell's note alone lasts 0.3 s, so some of
        // its reverb must be left.
        EXPECT_GT(Listen(file).seconds, 0.3) << name;
    }
    // The hit lasts only 0.1 s, but loop=1 sets the length. The quiet after it is part of the beat
    // and must not be trimmed.
    EXPECT_NEAR(Listen(folder / "baked/audio/beat.ogg").seconds, 1, 0.001);
}

TEST(SoundBake, TheChecksHearAClipCutOffAPeakTooHighAndATuneThatLeans) {
    TempFolder folder;
    ASSERT_TRUE(Bake(folder, "[bell]\nhit synth 0.3 sine 880\nfx reverb 80\n"));
    // The first four each trip a check: cut stops under a fade of only 6 ms, loud peaks at 0.9,
    // about -0.9 dBFS, lean has sides 1.9 dB apart, and bass has uneven 60 Hz tones. Loop stops as
    // abruptly as cut, but it isn't finished, so its end isn't judged.
    const struct {
        std::string name, soxChain;
        bool finished;
        std::string fault;
    } cases[] = {
        {"cut", "-c 1 cut.ogg synth 0.3 square 220 vol 0.3 fade 0 0.3 0.006", true, "ends at"},
        {"loud", "-c 1 loud.ogg synth 0.3 sine 440 vol 0.9 fade 0.01 0.3 0.28", true, "peaks at"},
        {"lean", "-c 2 lean.ogg synth 2 sine 440 sine 440 remix 1v0.2 2v0.25", false, "leans +1.9 dB"},
        {"bass", "-c 2 bass.ogg synth 2 sine 60 sine 60 synth 2 sine mix 1200 remix 1v0.2 2v0.17", false, "bass leans"},
        {"loop", "-c 1 loop.ogg synth 0.3 square 220 vol 0.3", false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // With -n sox reads no input file and makes the whole clip from the chain.
        ASSERT_EQ(std::system(fmt::format("cd '{}' && sox -n -r 44100 {}", folder.Path().string(), c.soxChain).c_str()),
                  0);
        const std::vector<std::string> faults = Faults(folder / (c.name + ".ogg"), c.finished);
        if (c.fault.empty()) {
            EXPECT_TRUE(faults.empty()) << fmt::format("{}", fmt::join(faults, "; "));
        } else {
            ASSERT_FALSE(faults.empty());
            // A clip can have several faults, as bass does when its whole leans too, so the words
            // are sought in all of them joined.
            EXPECT_NE(fmt::format("{}", fmt::join(faults, "; ")).find(c.fault), std::string::npos)
                << fmt::format("{}", fmt::join(faults, "; "));
        }
    }
    // A clip from the bake passes, so the checks don't just find fault with everything.
    EXPECT_TRUE(Faults(folder / "baked/audio/bell.ogg", true).empty());
}

TEST(SoundBake, AFinishedSoundDiesAwayThoughItsRecipeStopsAtFullVoice) {
    TempFolder folder;
    ASSERT_TRUE(
        Bake(folder,
             "[buzz]\nsynth 0.3 square 220\n"
             "[ow]\nvoice 0.22 420-560-360 aiu 0.1\n"
             "[fail] -4dB\n@0,0.13 fall synth 0.11 square 165 lowpass 2800\n"
             "[jump] -2dB\nhit synth 0.2 triangle 190/120 overdrive 8\n@0.04,0.17 -4dB voice 0.11 620-900-760 uia 0.1\n"
             "[crack] +4dB\nhit synth 0.05 whitenoise highpass 1500\n-2dB drums 0.1 76\n"));
    // Each is judged as finished, so its last two hundredths of a second must stay at or below -40
    // dBFS.
    for (const char* name : {"buzz", "ow", "fail", "jump", "crack"}) {
        SCOPED_TRACE(name);
        const fs::path file = folder / "baked/audio" / (std::string(name) + ".ogg");
        const std::vector<std::string> faults = Faults(file, true);
        EXPECT_TRUE(faults.empty()) << fmt::format("{}", fmt::join(faults, "; "));
    }
    // The decay takes the end, not the body: a steady tone is as loud until its last third as it was.
    const Heard buzz = Listen(folder / "baked/audio/buzz.ogg");
    // The recipe asks for 0.3 s, so the decay may shorten it by less than 0.02 s. The level below
    // keeps the body from being turned down to pass.
    EXPECT_GT(buzz.seconds, 0.28);
    EXPECT_GT(buzz.firstHalf, 0.08f);
}

TEST(SoundBake, EveryShippedClipEndsInItsDecayUnderTheCeilingAndEveryTuneIsCentred) {
    std::map<std::string, std::string> kinds;
    std::istringstream lines(Content::Read("audio/kinds.txt").value_or(""));
    // If the list can't be read, there are no pairs, and every clip is then judged as finished.
    for (std::string name, kind; lines >> name >> kind;) kinds[name] = kind;
    const std::vector<std::string> clips = Content::List("audio", ".ogg");
    // Keeps the test from passing on an empty or nearly empty folder.
    ASSERT_GT(clips.size(), 100u);
    for (const std::string& name : clips) {
        // Loops and music may stop at full voice, since they go on from their start. A clip
        // without a kind gets an empty one from the map and counts as finished.
        const bool finished = kinds[name] != "loops" && !kinds[name].starts_with("music");
        const std::vector<std::string> faults = Faults(*Content::Locate("audio/" + name + ".ogg"), finished);
        EXPECT_TRUE(faults.empty()) << name << ": " << fmt::format("{}", fmt::join(faults, "; "));
    }
}

TEST(SoundBake, ATunesPartsStandApartInStereo) {
    TempFolder folder;
    folder.Write("source/music/duet.abc",
                 "X:1\nT:Duet\nM:4/4\nL:1/8\nQ:1/4=120\nK:C\nV:1\n%%MIDI program 73\n"
                 "|: c2 e2 g2 e2 | d2 f2 a2 f2 :|\nV:2\n%%MIDI program 32\n|: C,4 G,,4 | D,4 A,,4 :|\n");
    // The tune must be in the source folder before this call, which adds a sound recipe beside it
    // and bakes both.
    ASSERT_TRUE(Bake(folder, "[tick]\nhit synth 0.05 sine 2000\n"));
    OggReader reader("duet", folder / "baked/audio/duet.ogg");
    ASSERT_EQ(reader.Channels(), 2);
    const std::vector<std::int16_t> samples = reader.Read(reader.Frames());
    double mid = 0, side = 0;
    for (std::size_t i = 0; i + 1 < samples.size(); i += 2) {
        // Half the sum is what the sides share and half the difference what parts them: samples of
        // 100 and 60 give 80 and 20.
        mid += std::pow((samples[i] + samples[i + 1]) / 2.0, 2);
        side += std::pow((samples[i] - samples[i + 1]) / 2.0, 2);
    }
    // The side must hold over a hundredth of the mid's energy. Two equal channels would give a
    // side of 0 and fail.
    EXPECT_GT(10 * std::log10(side / mid), -20);
    // Yet the whole stands in the middle: the melody, placed to one side, is balanced as the bass is.
    const std::vector<std::string> faults = Faults(folder / "baked/audio/duet.ogg", false);
    EXPECT_TRUE(faults.empty()) << fmt::format("{}", fmt::join(faults, "; "));
}
