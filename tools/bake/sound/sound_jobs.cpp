#include "bake/sound/sound_jobs.h"

#include <fmt/format.h>

#include <algorithm>
#include <memory>

#include "bake/files.h"
#include "bake/sound/midi.h"
#include "bake/sound/recipe.h"

namespace {

/// Music sits well below the sounds, which must cut through it: in play, the effects lead by 6 to 10 LU.
constexpr double kMusicDecibels = -32;
/// A tune heard alone, in the menus, with nothing over it but a button's click, stands about as loud as a stage's mix.
constexpr double kAloneMusicDecibels = -23;
/// Below this, in dBFS, a jingle's tail is cut; by the time it stops, it has died away to the other.
constexpr double kTailDecibels = -60;
constexpr double kEndDecibels = -48;
constexpr double kMusicWindowSeconds = 3;

Samples PerformTune(const fs::path& abc, const Studio& studio) {
    std::string midi = studio.AbcToMidi(abc);
    const double seconds = Midi::AddRingOut(midi);
    Midi::SpreadAcross(midi);
    if (seconds <= 0) throw std::runtime_error("it has no notes");
    Samples tune = studio.Perform(midi, true);
    const std::string text = ReadFile(abc);
    const bool once = text.find("\n% once") != std::string::npos;
    const bool alone = text.find("\n% alone") != std::string::npos;
    if (once) {
        tune.TrimAndFade();
    } else {
        tune.Fold(seconds);
    }
    tune.Centre();
    tune.Level(alone ? kAloneMusicDecibels : kMusicDecibels, std::min(kMusicWindowSeconds, seconds));
    if (once) {
        tune.TrimTail(kTailDecibels);
        tune.EndInDecay(kEndDecibels);
    }
    return tune;
}

}  // namespace

void AddSoundJobs(const Folders& folders, std::vector<Job>& jobs) {
    std::map<std::string, std::string> places;
    // What kind each sound is: its file's name, "loops", "music" or "music_alone". The driver's report reads it, to
    // hold each sound against the others of its kind, and the bake's test, to tell the sounds that end from the rest.
    std::string kinds;
    const auto add = [&](const std::string& name, const std::string& place, Job job, auto make) {
        if (name.empty() || name.find('/') != name.npos) {
            throw std::runtime_error(fmt::format("{}: expected a [name] without slashes", place));
        }
        if (const auto [first, isNew] = places.emplace(name, place); !isNew) {
            throw std::runtime_error(
                fmt::format("{}: the sound '{}' is already made by {}", place, name, first->second));
        }
        job.outputs = {folders.output / "audio" / (name + ".ogg")};
        job.run = [make, output = job.outputs[0], scratch = folders.cache / "studio" / name] {
            const Studio studio(scratch);
            studio.WriteOgg(make(studio), output);
        };
        jobs.push_back(std::move(job));
    };

    for (const fs::path& abc : FilesUnder(folders.source / "music", ".abc")) {
        add(abc.stem(), abc, {.inputs = {abc}}, [abc](const Studio& studio) { return PerformTune(abc, studio); });
        // A tune heard alone is levelled apart from those under the effects, and held against its like.
        const bool alone = ReadFile(abc).find("\n% alone") != std::string::npos;
        kinds += fmt::format("{} {}\n", abc.stem().string(), alone ? "music_alone" : "music");
    }
    for (const fs::path& file : FilesUnder(folders.source / "sound", ".sound")) {
        const auto book = std::make_shared<const RecipeBook>(file);
        for (const Recipe& recipe : book->Recipes()) {
            const bool loops =
                std::ranges::any_of(recipe.options.words, [](const auto& w) { return w.starts_with("loop"); });
            kinds += fmt::format("{} {}\n", recipe.name, loops ? "loops" : file.stem().string());
            // The file is not an input, or one edit would bake all of its sounds again.
            add(recipe.name, fmt::format("{}:{}", file.string(), recipe.options.number),
                {.recipe = book->Ingredients(recipe)}, [book, &recipe, file](const Studio& studio) {
                    try {
                        return book->Cook(recipe, studio);
                    } catch (const std::runtime_error& error) {
                        throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
                    }
                });
        }
    }
    jobs.push_back({.outputs = {folders.output / "audio" / "kinds.txt"},
                    .run = [kinds, file = folders.output / "audio" / "kinds.txt"] { WriteFile(file, kinds); },
                    .recipe = kinds});
}
