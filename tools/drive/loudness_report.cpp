// The command "loudness": how long, how loud and how high every baked clip is, and how a stage played by the bot
// sounds, music against effects. See docs/sound.md.

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <sstream>

#include "drive/command.h"
#include "drive/driver.h"
#include "drive/loudness_meter.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/ogg_reader.h"
#include "engine/core/content.h"

namespace {

namespace fs = std::filesystem;

/// A clip's tail ends with its last stretch of this length that is louder than this, in dBFS.
constexpr double kTailWindowSeconds = 0.01;
constexpr double kTailDecibels = -60;
/// An effect further than this from its kind's median is named, and so is a clip that a small speaker takes more
/// than this from.
constexpr double kKindSpreadLu = 6;
constexpr double kSmallSpeakerLossLu = 6;
constexpr float kBotSlopMs = 60;
/// How much of a clip counts as its onset, which is what has to stand out over the music.
constexpr double kOnsetSeconds = 0.15;
/// The sounds that must be heard over everything, and the footsteps for comparison; each is held against the music.
const char* const kCues[] = {"hitting_baseball_mid",
                             "hitting_baseball_high",
                             "hitting_baseball_low",
                             "throw_ball",
                             "coin_drop",
                             "coinup_ingame",
                             "mission_time_02",
                             "siren",
                             "steps_concrete01"};
constexpr float kBotSeconds = 240;

/// To tenths, or to hundredths for a length.
double Round(double value, double perUnit = 10) {
    return std::round(value * perUnit) / perUnit;
}

/// Seconds of sound after the clip's last stretch above -60 dBFS.
double TailSeconds(const std::vector<float>& samples, int channels, int rate) {
    const auto window = static_cast<std::size_t>(kTailWindowSeconds * rate) * channels;
    const double floor = std::pow(10, kTailDecibels / 10);
    std::size_t end = samples.size();
    for (; end >= window; end -= window) {
        double energy = 0;
        for (std::size_t i = end - window; i < end; ++i) energy += samples[i] * samples[i];
        if (energy / static_cast<double>(window) > floor) break;
    }
    return static_cast<double>(samples.size() - end) / channels / rate;
}

Json MeasureClip(const std::string& name) {
    OggReader reader(name);
    std::vector<float> samples;
    for (const std::int16_t sample : reader.Read(reader.Frames())) samples.push_back(sample / 32768.0f);
    LoudnessMeter meter(reader.Channels(), reader.Rate()),
        small(reader.Channels(), reader.Rate(), LoudnessMeter::Speaker::Small),
        steep(reader.Channels(), reader.Rate(), LoudnessMeter::Speaker::SmallSteep),
        onset(reader.Channels(), reader.Rate());
    meter.Add(samples);
    small.Add(samples);
    steep.Add(samples);
    const auto onsetValues = static_cast<std::size_t>(kOnsetSeconds * reader.Rate()) * reader.Channels();
    onset.Add(std::span(samples).first(std::min(onsetValues, samples.size())));
    Json clip{{"seconds", Round(reader.Seconds(), 100)},
              {"peak_db", Round(meter.PeakDecibels())},
              {"lufs", Round(meter.Lufs())},
              {"onset_lufs", Round(onset.Lufs())},
              {"small_speaker_loss_lu", Round(meter.Lufs() - small.Lufs())},
              {"steep_small_speaker_loss_lu", Round(meter.Lufs() - steep.Lufs())},
              {"tail_s", Round(TailSeconds(samples, reader.Channels(), reader.Rate()), 100)}};
    if (reader.Channels() == 2) clip["side_db"] = Round(meter.SideAgainstMid());
    return clip;
}

std::map<std::string, std::string> Kinds() {
    std::map<std::string, std::string> kinds;
    std::istringstream lines(Content::Read("audio/kinds.txt").value_or(""));
    for (std::string name, kind; lines >> name >> kind;) kinds[name] = kind;
    return kinds;
}

double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values.empty() ? 0 : values[values.size() / 2];
}

/// Every clip, and each kind's median with the clips that stray from it.
void ReportClips(Json& answer) {
    const std::map<std::string, std::string> kinds = Kinds();
    std::map<std::string, std::vector<std::string>> byKind;
    Json& clips = answer["clips"] = Json::object();
    for (const std::string& name : Content::List("audio", ".ogg")) {
        clips[name] = MeasureClip(name);
        const auto kind = kinds.find(name);
        byKind[kind == kinds.end() ? "unknown" : kind->second].push_back(name);
    }
    Json& kindReport = answer["kinds"] = Json::object();
    for (const auto& [kind, names] : byKind) {
        std::vector<double> loudness;
        for (const std::string& name : names) loudness.push_back(clips[name]["lufs"]);
        const double median = Median(loudness);
        Json strays = Json::object();
        for (const std::string& name : names) {
            const double off = clips[name]["lufs"].get<double>() - median;
            if (std::abs(off) > kKindSpreadLu) strays[name] = Round(off);
        }
        kindReport[kind] = {{"clips", names.size()}, {"median_lufs", Round(median)}, {"further_than_6_lu", strays}};
    }
    // The worst loss on each speaker, and every clip that loses too much there.
    for (const char* figure : {"small_speaker_loss_lu", "steep_small_speaker_loss_lu"}) {
        double worstLoss = 0;
        std::string worstLossClip;
        Json over = Json::object();
        for (const auto& [name, clip] : clips.items()) {
            const double loss = clip[figure];
            if (loss > worstLoss) {
                worstLoss = loss;
                worstLossClip = name;
            }
            if (loss > kSmallSpeakerLossLu) over[name] = loss;
        }
        const std::string key = std::string(figure).substr(0, std::string_view(figure).rfind("_loss"));
        answer["worst_" + key + "_loss"] = {{"clip", worstLossClip}, {"lu", worstLoss}};
        answer[key + "_loss_over_6_lu"] = over;
    }
}

Json Run(Driver& driver, const std::string& line) {
    const Driver::Answer answer = driver.Execute(line);
    if (!answer.ok) Fail("{}", answer.json);
    return Json::parse(answer.json);
}

/// Plays the stage with the bot from the same saved state and date each time, and measures what is heard at those
/// volumes. Since nothing the game does depends on its sound, each pass plays the same.
Json PlayAndMeasure(Driver& driver, const fs::path& saved, Clock::WallTime date, int stage, float effects,
                    float music) {
    driver.Quit();
    fs::remove_all(driver.Options().dataFolder);
    fs::copy(saved, driver.Options().dataFolder, fs::copy_options::recursive);
    driver.RelaunchAt(date);
    Run(driver, "until UIStartMenu");
    Run(driver, fmt::format("set AudioVolume {}", effects));
    Run(driver, fmt::format("set AudioBGMVolume {}", music));
    auto meter = std::make_shared<LoudnessMeter>(2, AudioDevice::kLoopbackRate);
    // Without the limiter, so that the sum is measured as it is.
    driver.Listen({.channels = 2, .limiter = false}, [meter](std::span<const float> samples) { meter->Add(samples); });
    Run(driver, fmt::format("stage {}", stage));
    Run(driver, "until StartGame");
    const Json played = Run(driver, fmt::format("bot {} {}", kBotSlopMs, kBotSeconds));
    driver.StopListening();
    return {{"result", played["result"]},
            {"seconds", Round(played["seconds"].get<double>())},
            {"peak_db", Round(meter->PeakDecibels())},
            {"lufs", Round(meter->Lufs())}};
}

Json ReportStage(Driver& driver, int stage, const Json& clips) {
    const fs::path saved = driver.Options().dataFolder.string() + ".before-loudness";
    fs::remove_all(saved);
    fs::copy(driver.Options().dataFolder, saved, fs::copy_options::recursive);
    const Clock::WallTime date = Clock::Now();
    const Json mix = PlayAndMeasure(driver, saved, date, stage, 1, 1);
    const Json music = PlayAndMeasure(driver, saved, date, stage, 0, 1);
    const Json effects = PlayAndMeasure(driver, saved, date, stage, 1, 0);
    fs::remove_all(saved);
    Json report{{"result", mix["result"]},
                {"seconds", mix["seconds"]},
                {"mix_peak_db", mix["peak_db"]},
                {"mix_lufs", mix["lufs"]},
                {"music_lufs", music["lufs"]},
                {"effects_lufs", effects["lufs"]},
                {"effects_lead_lu", Round(effects["lufs"].get<double>() - music["lufs"].get<double>())},
                {"effects_peak_db", effects["peak_db"]}};
    for (const char* cue : kCues) {
        if (clips.contains(cue)) {
            report["cues_over_music_lu"][cue] =
                Round(clips[cue]["onset_lufs"].get<double>() - music["lufs"].get<double>());
        }
    }
    // The three passes must have played alike for the figures to belong together.
    report["passes_alike"] = mix["seconds"] == music["seconds"] && mix["seconds"] == effects["seconds"];
    return report;
}

const Command kLoudness("loudness", [](Driver& driver, Words& words, Json& answer) {
    ReportClips(answer);
    Json& stages = answer["stages"] = Json::object();
    while (words.Count() > 0) {
        const int stage = words.Next<int>();
        stages[std::to_string(stage)] = ReportStage(driver, stage, answer["clips"]);
    }
});

}  // namespace
