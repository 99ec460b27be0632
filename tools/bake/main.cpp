/*
 * Runs either a full bake of three folders or a contact sheet of one art file, and turns the
 * outcome into an exit code: 0 for success, 1 for a failure, 2 for wrong usage.
 */
#include <fmt/format.h>

#include "bake/art_jobs.h"
#include "bake/contact_sheet.h"
#include "bake/copy_jobs.h"
#include "bake/runner.h"
#include "bake/sound/sound_jobs.h"

namespace {

constexpr const char* kUsage =
    "Usage: plonkfield-bake SOURCE_DIR OUTPUT_DIR CACHE_DIR\n"
    "       plonkfield-bake --contact-sheet SHEET.svg OUT.png\n";

bool Bake(const Folders& folders) {
    std::vector<Job> jobs;
    AddSoundJobs(folders, jobs);
    AddSheetJobs(folders, jobs);
    AddFontJobs(folders, jobs);
    AddTextJobs(folders, jobs);

    Runner runner(folders);
    runner.Run(jobs);
    // A separate run, because IndexJob reads the lists that the first one writes.
    runner.Run({IndexJob(folders)});
    return runner.Finish();
}

}  // namespace

int main(int argc, char** argv) {
    // Both forms take exactly three arguments.
    if (argc != 4) {
        fmt::print(stderr, "{}", kUsage);
        return 2;
    }
    try {
        if (std::string_view(argv[1]) == "--contact-sheet") {
            WriteContactSheet(argv[2], argv[3]);
            return 0;
        }
        // The source must exist, or canonical throws; the other two may still be missing.
        return Bake({fs::canonical(argv[1]), fs::absolute(argv[2]), fs::absolute(argv[3])}) ? 0 : 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "plonkfield-bake: error: {}\n", error.what());
        return 1;
    }
}
