/*
 * Finds content by trying a list of root folders in order, so that a file in a mounted folder
 * hides one of the same path in the shipped content. Reading goes through the same lookup, while
 * listing merges the names of all roots.
 */
#include "engine/core/content.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/core/current.h"

namespace fs = std::filesystem;

namespace {

fs::path ShippedRoot() {
    std::error_code ignored;
    const fs::path folder = fs::read_symlink("/proc/self/exe", ignored).parent_path();
    return fs::exists(folder / "content", ignored) ? folder / "content" : folder.parent_path() / "share/plonkfield";
}

std::vector<fs::path>& Roots() {
    static std::vector<fs::path> roots{ShippedRoot()};
    return roots;
}

}  // namespace

void Content::Mount(const fs::path& folder) {
    Roots().insert(Roots().begin(), folder);
    // Leaves just the last root, the shipped one. After several mounts this runs as often, and the
    // later runs find nothing to erase.
    AtShutdown([] { Roots().erase(Roots().begin(), Roots().end() - 1); });
}

std::optional<fs::path> Content::Locate(std::string_view path) {
    const fs::path relative = fs::path(path).lexically_normal();
    // Checked once normalized: "a/../b" becomes "b" and passes, while "a/../../b" becomes "../b"
    // and is refused.
    if (relative.empty() || relative.is_absolute() || *relative.begin() == "..") return {};
    std::error_code ignored;
    for (const fs::path& root : Roots()) {
        if (fs::is_regular_file(root / relative, ignored)) return root / relative;
    }
    return {};
}

std::optional<std::string> Content::Read(std::string_view path) {
    const auto file = Locate(path);
    return file ? ReadFile(*file) : std::nullopt;
}

std::vector<std::string> Content::List(std::string_view folder, std::string_view extension) {
    // The set sorts the names and keeps one of those found under several roots.
    std::set<std::string> names;
    std::error_code ignored;
    for (const fs::path& root : Roots()) {
        // With the error code, a root that lacks the folder gives an empty walk instead of
        // throwing.
        for (const auto& entry : fs::recursive_directory_iterator(root / folder, ignored)) {
            if (entry.path().extension() != extension) continue;
            names.insert(entry.path().lexically_relative(root / folder).replace_extension().generic_string());
        }
    }
    return {names.begin(), names.end()};
}

std::optional<std::string> ReadFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return {};
    std::ostringstream bytes;
    bytes << file.rdbuf();
    // An empty file fails only the write into `bytes`, so it gives an empty string, not nothing.
    if (file.bad()) return {};
    return std::move(bytes).str();
}
