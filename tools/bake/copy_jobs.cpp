/*
 * Makes jobs that copy files unchanged, some from the source folder and some from the system's
 * font packages. Nothing is read here: a missing system file makes its own job fail when the
 * runner reads the inputs.
 */
#include "bake/copy_jobs.h"

#include "bake/files.h"

namespace {

// The paths are captured by value, as the job runs long after the caller's are gone.
Job CopyJob(const fs::path& from, const fs::path& to) {
    return {{from}, {to}, [=] { WriteFile(to, ReadFile(from)); }};
}

}  // namespace

void AddTextJobs(const Folders& folders, std::vector<Job>& jobs) {
    for (const fs::path& file : FilesUnder(folders.source)) {
        const fs::path relative = file.lexically_relative(folders.source);
        // The first folder of the path: "art/ui/shop.svg" gives "art". A file right in the source
        // folder gives its own name, and so is copied.
        const fs::path top = *relative.begin();
        if (top != "art" && top != "sound" && top != "music") jobs.push_back(CopyJob(file, folders.output / relative));
    }
}

void AddFontJobs(const Folders& folders, std::vector<Job>& jobs) {
    const fs::path system = "/usr/share";
    const fs::path fonts = folders.output / "fonts";
    jobs.push_back(CopyJob(system / "fonts/opentype/mplus/Mplus1-Black.otf", fonts / "Mplus1-Black.otf"));
    jobs.push_back(CopyJob(system / "fonts/truetype/wqy/wqy-microhei.ttc", fonts / "wqy-microhei.ttc"));
    // Slimmed-down systems leave out their packages' documents, but always keep these.
    jobs.push_back(CopyJob(system / "doc/fonts-mplus/copyright", fonts / "Mplus1-LICENCE.txt"));
    jobs.push_back(CopyJob(system / "doc/fonts-wqy-microhei/copyright", fonts / "wqy-microhei-LICENCE.txt"));
    jobs.push_back(CopyJob(system / "common-licenses/Apache-2.0", fonts / "Apache-2.0.txt"));
}
