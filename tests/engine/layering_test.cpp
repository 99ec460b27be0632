#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>

namespace fs = std::filesystem;

namespace {

const fs::path kSources = fs::path(PLONKFIELD_TESTS_DIR).parent_path() / "src";

/// A folder may include from its own rank and below. The game's folders share one.
int RankOf(const std::string& path) {
    const std::map<std::string, int> ranks = {{"engine", 0}, {"services", 1}, {"foundation", 2},
                                              {"app", 4},    {"drive", 5},    {"bake", 5}};
    const auto found = ranks.find(path.substr(0, path.find('/')));
    return found == ranks.end() ? 3 : found->second;
}

/// The headers that each source file names, by its path from `src/`.
std::map<std::string, std::vector<std::string>> ReadIncludes() {
    std::map<std::string, std::vector<std::string>> includes;
    for (const auto& entry : fs::recursive_directory_iterator(kSources)) {
        if (!entry.is_regular_file()) continue;
        auto& headers = includes[entry.path().lexically_relative(kSources)];
        std::ifstream file(entry.path());
        for (std::string line; std::getline(file, line);) {
            if (!line.starts_with("#include ")) continue;
            const std::size_t start = line.find_first_of("\"<") + 1;
            headers.push_back(line.substr(start, line.find_first_of("\">", start) - start));
        }
    }
    return includes;
}

TEST(Layering, IncludesPointOneWay) {
    const auto includes = ReadIncludes();
    ASSERT_TRUE(includes.contains("engine/engine.h"));
    for (const auto& [file, headers] : includes) {
        for (const std::string& header : headers) {
            EXPECT_FALSE(header.starts_with("..")) << file << " includes " << header;
            if (!includes.contains(header) && !fs::exists(kSources / "../tools" / header)) continue;
            EXPECT_LE(RankOf(header), RankOf(file)) << file << " includes " << header;
        }
    }
}

TEST(Layering, PlatformLibrariesStayInsideTheEngineAndTheServices) {
    const std::regex library("SDL.*|(GL.*|EGL|AL|box2d|openssl|curl|stb|freetype)/.*|sqlite3.h|ft2build.h");
    const auto includes = ReadIncludes();

    // A file that includes a tainted header is tainted itself.
    std::set<std::string> tainted;
    for (const auto& [file, headers] : includes) {
        for (const std::string& header : headers) {
            if (std::regex_match(header, library)) tainted.insert(file);
        }
    }
    ASSERT_FALSE(tainted.empty());
    for (std::size_t known = 0; known != tainted.size();) {
        known = tainted.size();
        for (const auto& [file, headers] : includes) {
            if (std::ranges::any_of(headers, [&](const auto& header) { return tainted.contains(header); }))
                tainted.insert(file);
        }
    }
    for (const std::string& file : tainted)
        EXPECT_LE(RankOf(file), RankOf("services")) << file << " sees a platform library";
}

}  // namespace
