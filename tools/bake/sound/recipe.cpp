/*
 * Reads a file of sound recipes and turns a recipe into finished samples. The constructor only
 * splits lines into words; they are interpreted when Cook is called, so a mistake in a layer shows
 * up there. Cook has Mix add up the layers, each made by AddLayer from what Source returns, and
 * then applies the recipe's own options, the levelling and the ending. A "use" leads from Source
 * back into Mix for an earlier recipe. Errors travel as std::runtime_error, and AtLine adds the
 * place.
 */
#include "bake/sound/recipe.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>
#include <set>
#include <sstream>

#include "bake/files.h"
#include "bake/sound/midi.h"
#include "bake/sound/tone.h"
#include "bake/sound/voice.h"

namespace {

/// The loudness of every sound's loudest moment, and the length of such a moment.
constexpr double kLoudnessDecibels = -19;
constexpr double kMomentSeconds = 0.15;
/// A loop is heard for long, so it sits below the rest.
constexpr double kLoopDecibels = -5;
/// Below this, in dBFS, a finished sound's tail is cut.
constexpr double kTailDecibels = -60;
/// A finished sound has died away to this, in dBFS, by the time it stops; the encoder adds a little.
constexpr double kEndDecibels = -48;
/// SoX clips between effects, so it is handed quiet samples.
constexpr float kEffectInputPeak = 0.25f;
constexpr double kReverbTailSeconds = 2;
// Bounds a single length or start time, not the whole sound: a layer of 60 seconds that starts at
// 60 runs to 120.
constexpr double kMaxSeconds = 60;
constexpr double kDefaultRasp = 0.3;

/// The first of these on a line ends the source's own words.
const std::set<std::string> kEffects = {
    "allpass", "band",      "bandpass", "bandreject", "bass",  "bend",    "chorus", "compand",  "contrast",
    "delay",   "echo",      "echos",    "equalizer",  "fade",  "flanger", "gain",   "highpass", "lowpass",
    "norm",    "overdrive", "pad",      "phaser",     "pitch", "repeat",  "reverb", "reverse",  "sinc",
    "speed",   "tempo",     "treble",   "tremolo",    "trim",  "vol"};

/// Loudness over a layer's length, which runs from 0 to 1.
const std::map<std::string, double (*)(double)> kShapes = {
    {"hit", [](double t) { return std::exp(-5 * t) * (1 - t * t); }},
    {"fall", [](double t) { return 1 - t; }},
    {"rise", [](double t) { return t * t * std::min(1.0, (1 - t) * 30); }},
    {"swell", [](double t) { return std::pow(std::sin(std::numbers::pi * t), 2); }},
};

[[noreturn]] void Fail(const std::string& problem) {
    throw std::runtime_error(problem);
}

double Number(std::string_view text, double min, double max) {
    // std::from_chars accepts a minus sign but no plus.
    if (text.starts_with('+')) text.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    // The text must be used up, so "3x" fails, and the range test is written as a negation so that
    // "nan" fails too.
    if (error != std::errc() || end != text.end() || !(value >= min && value <= max)) {
        Fail(fmt::format("'{}' should be a number from {} to {}", text, min, max));
    }
    return value;
}

double Duration(std::string_view text) {
    return Number(text, 0.002, kMaxSeconds);
}

// The caller has checked that the word ends in "dB"; "-4dB" gives -4.
double Decibels(std::string_view word) {
    return Number(word.substr(0, word.size() - 2), -60, 20);
}

// Empty parts between separators are kept, which keeps the line numbers of a file right. Empty
// text gives no parts at all.
Words Split(const std::string& text, char separator) {
    Words parts;
    std::istringstream stream(text);
    for (std::string part; std::getline(stream, part, separator);) parts.push_back(part);
    return parts;
}

Words WordsOf(const std::string& line) {
    Words words;
    std::istringstream stream(line);
    // A comment starts at a word that begins with '#', so the sharp in "F#5" is left alone.
    for (std::string word; stream >> word && !word.starts_with('#');) words.push_back(word);
    return words;
}

/// "C4" is middle C; also "F#5", "Bb3", or a key's number.
int Key(std::string_view name) {
    // A letter's position in this string is its distance from C in semitones, the spaces being the
    // black keys.
    const std::size_t letter = name.empty() ? name.npos : std::string_view("C D EF G A B").find(name[0]);
    if (letter == name.npos) return static_cast<int>(Number(name, 0, 127));
    const int accidental = name.substr(1).starts_with('#') ? 1 : name.substr(1).starts_with('b') ? -1 : 0;
    const int octave = static_cast<int>(Number(name.substr(accidental ? 2 : 1), 0, 8));
    // "F#5" is 12 * 6 + 5 + 1 = 78, and "Bb3" is 12 * 4 + 11 - 1 = 58.
    return 12 * (octave + 1) + static_cast<int>(letter) + accidental;
}

/// `words` holds the length of a step and then the steps.
Samples Play(int instrument, const Words& words, const Studio& studio) {
    const double step = Duration(words[0]);
    std::vector<Midi::Note> notes;
    double time = 0;
    for (std::size_t i = 1; i < words.size(); ++i) {
        // "0.2 C4+E4:2 . G4" plays a chord for 0.4 seconds, rests for 0.2, and starts G4 at 0.6.
        const Words chordAndLength = Split(words[i], ':');
        const double seconds = step * (chordAndLength.size() > 1 ? Number(chordAndLength[1], 0.5, 100) : 1);
        if (chordAndLength[0] != ".") {
            for (const std::string& name : Split(chordAndLength[0], '+')) notes.push_back({Key(name), time, seconds});
        }
        time += seconds;
    }
    const Samples stereo = studio.Perform(Midi::Phrase(instrument, notes), false);
    Samples mono;
    for (std::size_t i = 0; i < stereo.Frames(); ++i)
        mono.values.push_back(stereo.values[2 * i] + stereo.values[2 * i + 1]);
    // Cuts off what is left of the silence that Phrase adds for ringing out.
    mono.TrimAndFade();
    return mono;
}

Samples ApplyEffects(Samples samples, const Words& effects, const Studio& studio) {
    if (effects.empty()) return samples;
    // Throws if the samples are silent. The level they had is lost, so callers scale the result
    // again.
    samples.ScaleToPeak(kEffectInputPeak);
    // Lengthened before the effects run, to give the reverb silence to fade into.
    if (std::ranges::count(effects, "reverb") > 0) samples.Resize(samples.Seconds() + kReverbTailSeconds);
    return studio.Apply(samples, effects);
}

/// Runs `step`, and puts the line's number in front of any error.
template <class Step>
void AtLine(const Recipe& recipe, const Recipe::Line& line, Step step) {
    try {
        step();
    } catch (const std::runtime_error& error) {
        Fail(fmt::format("line {}: [{}]: {}", line.number, recipe.name, error.what()));
    }
}

}  // namespace

RecipeBook::RecipeBook(const fs::path& file) {
    int number = 0;
    for (const std::string& line : Split(ReadFile(file), '\n')) {
        // Blank lines and comments count too, so that errors give the line's number in the file.
        ++number;
        if (const std::size_t close = line.find(']'); line.starts_with('[') && close != line.npos) {
            recipes_.push_back({line.substr(1, close - 1), {number, WordsOf(line.substr(close + 1))}});
        } else if (Words words = WordsOf(line); !words.empty()) {
            if (recipes_.empty()) recipes_.push_back({"", {number}});
            recipes_.back().layers.push_back({number, std::move(words)});
        }
    }
}

// `user` must be an element of recipes_ itself, not a copy, since its address marks where the
// search stops. If several earlier sounds share the name, the first is found.
const Recipe* RecipeBook::FindBefore(const Recipe& user, const std::string& name) const {
    const Recipe* found = std::ranges::find(recipes_.data(), &user, name, &Recipe::name);
    return found == &user ? nullptr : found;
}

std::string RecipeBook::Ingredients(const Recipe& recipe) const {
    std::string text = fmt::format("{}\n", recipe.options.words);
    for (const Recipe::Line& layer : recipe.layers) {
        text += fmt::format("{}\n", layer.words);
        for (std::size_t i = 1; i < layer.words.size(); ++i) {
            // Looks for "use" anywhere in the line, as start times, a level or a shape may stand
            // before it. The recursion ends because each sound found stands earlier in the file.
            const Recipe* used = layer.words[i - 1] == "use" ? FindBefore(recipe, layer.words[i]) : nullptr;
            if (used) text += Ingredients(*used);
        }
    }
    return text;
}

// `words` holds neither the settings before the source nor the effects after it. The least number
// of words is checked along with the kind, so a line that is too short ends at the error below.
Samples RecipeBook::Source(const Words& words, const Recipe& recipe, const Studio& studio) const {
    const auto is = [&](std::string_view kind, std::size_t minWords) {
        return words.size() >= minWords && words[0] == kind;
    };
    if (is("synth", 3)) {
        // Without a length, SoX would fill the disk.
        Duration(words[1]);
        if (auto tone = Tone(words)) return std::move(*tone);
        return studio.Synthesise(words);
    }
    if (is("notes", 4))
        return Play(static_cast<int>(Number(words[1], 0, 127)), {words.begin() + 2, words.end()}, studio);
    if (is("drums", 3)) return Play(Midi::kDrums, {words.begin() + 1, words.end()}, studio);
    if (is("voice", 4)) {
        std::vector<double> hertz;
        for (const std::string& point : Split(words[2], '-')) hertz.push_back(Number(point, 20, 3000));
        return Voice(Duration(words[1]), hertz, words[3], words.size() > 4 ? Number(words[4], 0, 1) : kDefaultRasp);
    }
    if (is("use", 2)) {
        const Recipe* used = FindBefore(recipe, words[1]);
        if (!used) Fail(fmt::format("there is no [{}] earlier in this file", words[1]));
        // Mixed rather than cooked, so the used sound's own options, such as its level or loop,
        // have no effect here.
        return Mix(*used, studio);
    }
    Fail(
        "expected 'synth SECONDS WAVE ...', 'notes INSTRUMENT STEP NOTE...', 'drums STEP KEY...', "
        "'voice SECONDS HZ-HZ VOWELS', 'use NAME' or 'fx EFFECT...'");
}

// Takes its own copy of the words, as it removes the settings from the front. "@0,0.5 -6dB hit
// synth 0.2 sine" adds a shaped tone at 0 and at 0.5 seconds, at about half of full scale.
void RecipeBook::AddLayer(Samples& mix, Words words, const Recipe& recipe, const Studio& studio) const {
    std::vector<double> starts{0};
    double decibels = 0;
    double (*shape)(double) = nullptr;
    // Settings may come in any order, and a later one replaces an earlier one of its kind. The
    // first other word starts the source.
    for (; !words.empty(); words.erase(words.begin())) {
        if (words[0].starts_with('@')) {
            starts.clear();
            for (const std::string& start : Split(words[0].substr(1), ','))
                starts.push_back(Number(start, 0, kMaxSeconds));
        } else if (words[0].ends_with("dB")) {
            decibels = Decibels(words[0]);
        } else if (kShapes.contains(words[0])) {
            shape = kShapes.at(words[0]);
        } else {
            break;
        }
    }

    // The word after "use" is a sound's name, even if an effect has the same.
    const auto from = words.begin() + (words.size() > 1 && words[0] == "use" ? 2 : 0);
    const auto effects = std::find_if(from, words.end(), [](const auto& word) { return kEffects.contains(word); });
    Samples layer = Source({words.begin(), effects}, recipe, studio);
    // Shaped before the effects, so that a reverb's or an echo's tail isn't cut down with it.
    for (std::size_t i = 0; shape && i < layer.values.size(); ++i) {
        layer.values[i] *= static_cast<float>(shape(static_cast<double>(i) / static_cast<double>(layer.values.size())));
    }
    layer = ApplyEffects(std::move(layer), {effects, words.end()}, studio);
    layer.RemoveRumble();
    // Every layer starts from the same peak, which makes its level independent of how loud the
    // source was. This has to follow the rumble's removal, which changes the peak.
    layer.ScaleToPeak(1);
    // A steady loop's layers must keep their ends, which are blended into each other.
    if (std::ranges::count(recipe.options.words, "loop") == 0) layer.TrimAndFade();
    for (const double start : starts) mix.Add(layer, start, FromDecibels(decibels));
}

Samples RecipeBook::Mix(const Recipe& recipe, const Studio& studio) const {
    Samples mix;
    for (const Recipe::Line& line : recipe.layers) {
        AtLine(recipe, line, [&] {
            // Works on what has been mixed so far, so the line's position matters: layers below it
            // stay dry. As the first line it fails, having nothing to work on.
            if (line.words[0] == "fx") {
                mix = ApplyEffects(std::move(mix), {line.words.begin() + 1, line.words.end()}, studio);
                // Back to full scale, so that the levels of later layers relate to a known peak.
                mix.ScaleToPeak(1);
            } else {
                AddLayer(mix, line.words, recipe, studio);
            }
        });
    }
    return mix;
}

Samples RecipeBook::Cook(const Recipe& recipe, const Studio& studio) const {
    Samples sound = Mix(recipe, studio);
    AtLine(recipe, recipe.options, [&] {
        double decibels = 0;
        bool loops = false;
        for (const std::string& option : recipe.options.words) {
            if (option == "loop") {
                // The overlap is lost from the length: 2 seconds become 1.75.
                sound.CrossFadeEnds();
            } else if (option.starts_with("loop=")) {
                // What lies past the length is added back onto the start: of a 5-second mix with
                // "loop=4", the last second sounds over the first. A shorter mix is filled up with
                // silence.
                sound.Fold(Duration(option.substr(option.find('=') + 1)));
            } else if (option.ends_with("dB")) {
                decibels = Decibels(option);
            } else {
                Fail(fmt::format("'{}' is not 'loop', 'loop=SECONDS' or a level such as '-4dB'", option));
            }
            loops |= option.starts_with("loop");
        }
        // A loop skips this, as fades at its ends would be heard at each repeat.
        if (!loops) sound.TrimAndFade();
        // A raise goes into the target, because Level bends peaks to stay under the ceiling and
        // scaling up afterwards could lift them over it. A loop with "-4dB" is levelled towards
        // -19 - 5 = -24 and then scaled by about 0.63.
        sound.Level(kLoudnessDecibels + std::max(decibels, 0.0) + (loops ? kLoopDecibels : 0), kMomentSeconds);
        // Turned down afterwards, so that it also works on a click too short to reach the common loudness.
        sound.Scale(FromDecibels(std::min(decibels, 0.0)));
        // Cut where it has died away, and then, if it still sounds as it stops, let it die away.
        if (!loops) {
            // Both limits are absolute, so these steps have to come after the last change of
            // level.
            sound.TrimTail(kTailDecibels);
            sound.EndInDecay(kEndDecibels);
        }
    });
    return sound;
}
