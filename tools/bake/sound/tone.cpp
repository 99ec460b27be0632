#include "bake/sound/tone.h"

#include <charconv>
#include <cmath>
#include <map>
#include <numbers>

namespace {

constexpr double kTau = 2 * std::numbers::pi;
/// Sweeps run from and to audible pitches only.
constexpr double kMinHertz = 1;
constexpr double kMaxHertz = kSampleRate / 2.0;

/// Softens a step of the wave over one sample either side, which keeps high squares and saws from folding back
/// below the pitch as harsh whistles. `phase` is the distance from the step in cycles, `step` one sample in cycles.
double SmoothStep(double phase, double step) {
    if (phase < step) {
        const double t = phase / step;
        return t + t - t * t - 1;
    }
    if (phase > 1 - step) {
        const double t = (phase - 1) / step;
        return t * t + t + t + 1;
    }
    return 0;
}

double Sawtooth(double phase, double step) {
    return 2 * phase - 1 - SmoothStep(phase, step);
}

double Square(double phase, double step) {
    return (phase < 0.5 ? 1 : -1) + SmoothStep(phase, step) - SmoothStep(std::fmod(phase + 0.5, 1.0), step);
}

double Triangle(double phase, double) {
    return 1 - 4 * std::abs(phase - 0.5);
}

double Sine(double phase, double) {
    return std::sin(kTau * phase);
}

const std::map<std::string, double (*)(double, double), std::less<>> kWaves = {
    {"sine", Sine}, {"square", Square}, {"triangle", Triangle}, {"sawtooth", Sawtooth}};

std::optional<double> Hertz(std::string_view text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    if (error != std::errc() || end != text.end() || !(value >= kMinHertz && value <= kMaxHertz)) return {};
    return value;
}

}  // namespace

std::optional<Samples> Tone(const Words& synth) {
    if (synth.size() != 4) return {};
    const auto wave = kWaves.find(synth[2]);
    if (wave == kWaves.end()) return {};
    const std::string_view pitch = synth[3];
    const std::size_t slash = pitch.find('/');
    const auto from = Hertz(pitch.substr(0, slash));
    const auto to = slash == pitch.npos ? from : Hertz(pitch.substr(slash + 1));
    if (!from || !to) return {};

    Samples samples;
    samples.Resize(std::stod(synth[1]));
    const double frames = static_cast<double>(samples.values.size());
    // The pitch moves by equal musical steps, as SoX's sweep does.
    const double ratio = std::log(*to / *from);
    double phase = 0;
    for (std::size_t i = 0; i < samples.values.size(); ++i) {
        const double step = *from * std::exp(ratio * static_cast<double>(i) / frames) / kSampleRate;
        samples.values[i] = static_cast<float>(wave->second(phase, step));
        phase = std::fmod(phase + step, 1.0);
    }
    return samples;
}
