/*
 * Turns each art sheet into a file of compressed pictures and a text list that describes them,
 * then joins the lists into one index. The sheet jobs leave their lists in the cache folder, and
 * the index job reads them back from there, so it can be built only after those jobs have run.
 * Picture names are checked for clashes across sheets at that last step, since a sheet's own job
 * sees no other sheet.
 */
#include "bake/art_jobs.h"

#include <fmt/format.h>
#include <zstd.h>

#include <algorithm>
#include <iomanip>
#include <map>
#include <sstream>

#include "bake/files.h"
#include "bake/sheet.h"

namespace {

constexpr int kCompressionLevel = 9;

// An input of each sheet job, so a change to it bakes all sheets again. It is not a sheet itself.
fs::path CommonFile(const Folders& folders) {
    return folders.source / "art/common.svg";
}

/// Relative to the content folder.
std::vector<fs::path> Sheets(const Folders& folders) {
    // FilesUnder sorts, so the order of the index and the first owner of a clashing name stay the
    // same from bake to bake.
    std::vector<fs::path> sheets;
    for (const fs::path& file : FilesUnder(folders.source / "art", ".svg")) {
        if (file != CommonFile(folders)) sheets.push_back(file.lexically_relative(folders.source));
    }
    return sheets;
}

fs::path PixelsFile(fs::path sheet) {
    return sheet.replace_extension(".pixels");
}

fs::path ListFile(const Folders& folders, fs::path sheet) {
    return folders.cache / sheet.replace_extension(".txt");
}

// Cairo keeps a pixel as one number with alpha in the top byte, so the shifts pick red, green,
// blue, alpha: 0xff112233 becomes 11 22 33 ff. The colours stay premultiplied by alpha.
std::string CompressAsRgba(const Raster& raster) {
    std::vector<uint8_t> rgba;
    rgba.reserve(raster.pixels.size() * 4);
    for (const uint32_t pixel : raster.pixels) {
        for (const int shift : {16, 8, 0, 24}) rgba.push_back(static_cast<uint8_t>(pixel >> shift));
    }
    // Room for the worst case; the string is cut to the real length below.
    std::string packed(ZSTD_compressBound(rgba.size()), '\0');
    const size_t length = ZSTD_compress(packed.data(), packed.size(), rgba.data(), rgba.size(), kCompressionLevel);
    if (ZSTD_isError(length)) throw std::runtime_error(ZSTD_getErrorName(length));
    packed.resize(length);
    return packed;
}

void BakeSheet(const Folders& folders, const fs::path& sheet) {
    // A picture "head" in art/zombies/walker.svg is listed as "walker/head". Under art/ui the bare
    // id is used, so ids there must differ between sheets too.
    const std::string prefix = sheet.generic_string().starts_with("art/ui") ? "" : sheet.stem().string() + "/";
    std::string pixels;
    std::ostringstream list;
    for (const Raster& raster : Sheet(folders.source / sheet, CommonFile(folders)).Rasterise()) {
        const std::string packed = CompressAsRgba(raster);
        const bool opaque = std::ranges::all_of(raster.pixels, [](uint32_t pixel) { return pixel >> 24 == 0xff; });
        // The offset is the size of the pixels so far, so the line must be written before the
        // picture is appended: after a first picture of 500 bytes, the second line says 500. The
        // sheet's y points down and the list's up: top -20 and height 30 give a bottom of -10.
        list << std::quoted(prefix + raster.id) << ' ' << std::quoted(PixelsFile(sheet).generic_string())
             << fmt::format(" {} {} {} {} {:g} {:g} {:g} {:g} {:g} {:d} {:d}\n", pixels.size(), packed.size(),
                            raster.columns, raster.rows, raster.left, -raster.top - raster.height, raster.width,
                            raster.height, fmt::join(raster.border, " "), raster.boxed, opaque);
        pixels += packed;
    }
    WriteFile(folders.output / PixelsFile(sheet), pixels);
    WriteFile(ListFile(folders, sheet), list.str());
}

void WriteIndex(const Folders& folders, const std::vector<fs::path>& sheets, const fs::path& indexFile) {
    std::map<std::string, fs::path> owners;
    std::string index, clashes;
    for (const fs::path& sheet : sheets) {
        std::istringstream list(ReadFile(ListFile(folders, sheet)));
        for (std::string line; std::getline(list, line);) {
            std::string name;
            // Only the name is parsed; the line goes into the index as it stands.
            std::istringstream(line) >> std::quoted(name);
            const auto [owner, first] = owners.emplace(name, sheet);
            if (first) {
                index += line + '\n';
            } else {
                // Gathered rather than thrown at once, so that one bake reports all clashes.
                clashes += fmt::format("\n  \"{}\" is in {} and in {}", name, owner->second.string(), sheet.string());
            }
        }
    }
    WriteFile(indexFile, index);
    // The throw makes the job fail, so no fingerprint is kept for it and the next bake tries
    // again.
    if (!clashes.empty()) throw std::runtime_error("pictures share a name:" + clashes);
}

}  // namespace

void AddSheetJobs(const Folders& folders, std::vector<Job>& jobs) {
    for (const fs::path& sheet : Sheets(folders)) {
        jobs.push_back({{folders.source / sheet, CommonFile(folders)},
                        {folders.output / PixelsFile(sheet), ListFile(folders, sheet)},
                        [=] { BakeSheet(folders, sheet); }});
    }
}

// Reads the lists while the job is being built, not when it runs.
Job IndexJob(const Folders& folders) {
    std::vector<fs::path> sheets = Sheets(folders);
    // A sheet that has never baked has been reported already.
    std::erase_if(sheets, [&](const fs::path& sheet) { return !fs::exists(ListFile(folders, sheet)); });
    const fs::path indexFile = folders.output / "art/index.txt";
    Job job{{}, {indexFile}, [=] { WriteIndex(folders, sheets, indexFile); }};
    // The lists' text stands in for inputs, so the index is rewritten when a line changes or a
    // sheet comes or goes.
    for (const fs::path& sheet : sheets) job.recipe += ReadFile(ListFile(folders, sheet));
    return job;
}
