#include <cmath>
#include <fstream>
#include <numbers>

#include <fmt/ranges.h>

#include "drive/loudness_meter.h"
#include "support/game_test.h"
#include "support/temp_folder.h"

namespace {

constexpr int kRate = 44100;

/// Two seconds of a sine in each channel, at these peaks.
std::vector<float> Sine(double hertz, std::vector<float> peaks) {
    std::vector<float> samples;
    for (int i = 0; i < 2 * kRate; ++i) {
        const auto value = static_cast<float>(std::sin(2 * std::numbers::pi * hertz * i / kRate));
        for (const float peak : peaks) samples.push_back(peak * value);
    }
    return samples;
}

std::string Bytes(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

}  // namespace

TEST(LoudnessMeter, MeasuresAsABroadcastMeterDoes) {
    // The reference: a full-scale sine near 1 kHz in one channel reads -3.01 LUFS, in two 0.
    const struct {
        double hertz;
        std::vector<float> peaks;
        double lufs, smallSpeakerLoss, steepLoss, sideAgainstMid;
    } cases[] = {
        {997, {1}, -3.01, 0, 0, LoudnessMeter::kSilence},
        {997, {1, 1}, 0, 0, 0, LoudnessMeter::kSilence},
        {997, {0.1f, 0.1f}, -20, 0, 0, LoudnessMeter::kSilence},
        {997, {1, 0}, -3.01, 0, 0, 0},
        // The weighting lifts the highs and drops the deep lows; a phone's speaker loses the lows altogether, and the
        // steeper filter about twice as much of them (the tone's first step passes a little), while both let the
        // highs through.
        {4000, {1}, 0.27, 0, 0, LoudnessMeter::kSilence},
        {60, {1}, -6.6, 28, 54, LoudnessMeter::kSilence},
        // At the corner the gentle one loses 3 dB and the steep one 6, and an octave below it about 12 dB or 24.
        {300, {1}, -3.79, 3, 6, LoudnessMeter::kSilence},
        {150, {1}, -4.2, 12.3, 24.6, LoudnessMeter::kSilence},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("{} Hz {}", c.hertz, c.peaks));
        const int channels = static_cast<int>(c.peaks.size());
        LoudnessMeter meter(channels, kRate), small(channels, kRate, LoudnessMeter::Speaker::Small),
            steep(channels, kRate, LoudnessMeter::Speaker::SmallSteep);
        const auto samples = Sine(c.hertz, c.peaks);
        meter.Add(samples);
        small.Add(samples);
        steep.Add(samples);
        EXPECT_NEAR(meter.Lufs(), c.lufs, 0.05);
        EXPECT_NEAR(meter.Lufs() - small.Lufs(), c.smallSpeakerLoss, 1);
        EXPECT_NEAR(meter.Lufs() - steep.Lufs(), c.steepLoss, 1);
        EXPECT_NEAR(meter.PeakDecibels(), 20 * std::log10(*std::ranges::max_element(c.peaks)), 0.01);
        if (channels == 2) {
            EXPECT_NEAR(meter.SideAgainstMid(), c.sideAgainstMid, 0.1);
        }
    }

    // Silence is gated out: after a second of tone, a second of it leaves the tone's loudness but for the three blocks
    // that hold some of both.
    LoudnessMeter gated(1, kRate);
    auto samples = Sine(997, {1});
    samples.resize(samples.size() / 2);
    gated.Add(samples);
    samples.assign(samples.size(), 0);
    gated.Add(samples);
    EXPECT_NEAR(gated.Lufs(), -3.01 + 10 * std::log10(0.85), 0.05);
    EXPECT_EQ(LoudnessMeter(1, kRate).Lufs(), LoudnessMeter::kSilence);
}

class Recording : public GameTest {};

TEST_F(Recording, ASeededScriptRecordsTheSameMixAtTheVolumesSet) {
    TempFolder folder;
    const auto record = [&](const std::string& name, float effects, float music) {
        Do("relaunch; until MainLobbyScene");
        Do("set AudioVolume {}; set AudioBGMVolume {}", effects, music);
        Do("record {}; wait 2; record stop", (folder / name).string());
        return Bytes(folder / name);
    };
    const std::string first = record("first.wav", 1, 1);
    const std::string again = record("again.wav", 1, 1);
    const std::string quiet = record("quiet.wav", 0, 0);

    // A header of 44 bytes, then 2 s of 16-bit stereo, a tick's worth at a time.
    constexpr std::size_t kHeader = 44, kBytes = 120 * 735 * 2 * 2;
    ASSERT_EQ(first.size(), kHeader + kBytes);
    EXPECT_EQ(first.substr(0, 4), "RIFF");
    EXPECT_EQ(first.substr(8, 8), "WAVEfmt ");
    EXPECT_EQ(first, again);
    const auto heard = [&](const std::string& wav) {
        return std::ranges::any_of(wav.substr(kHeader), [](char byte) { return byte != 0; });
    };
    EXPECT_TRUE(heard(first));
    EXPECT_FALSE(heard(quiet));
    EXPECT_FALSE(Execute("set AudioVolume 2").ok);
}
