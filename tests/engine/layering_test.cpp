/*
 * Reads the include lines of the sources and holds them to a fixed order of folders. ReadIncludes
 * maps each file to the headers it names, RankOf turns a path into its height in kOrder, and
 * UpwardIncludes joins the two to find includes that climb. Further tests try that check on
 * made-up pairs, compare kOrder with the table in ARCHITECTURE.md, and follow platform headers
 * through chains of includes to see how far up they reach.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>

namespace fs = std::filesystem;

namespace {

// The tests folder must be given without a trailing slash, or parent_path would strip just the
// slash and stay inside it.
const fs::path kSources = fs::path(PLONKFIELD_TESTS_DIR).parent_path() / "src";

/// The folders of `src/` and `tools/` from the top down, as ARCHITECTURE.md lists them. A file may include from its
/// own rank and below; the stage, the waves, the zombies and the screens share one.
const std::vector<std::vector<std::string>> kOrder = {
    {"drive", "bake"}, {"app"},    {"screens", "stagerun", "waves", "zombies"},
    {"presentation"},  {"data"},   {"foundation"},
    {"services"},      {"engine"},
};

int RankOf(const std::string& path) {
    const std::string folder = path.substr(0, path.find('/'));
    for (std::size_t rank = 0; rank != kOrder.size(); ++rank) {
        // Counted from the bottom, so a higher rank may include a lower one: with eight rows
        // "engine" gets 8 - 7 = 1 and "drive" gets 8.
        if (std::ranges::find(kOrder[rank], folder) != kOrder[rank].end()) return int(kOrder.size() - rank);
    }
    // The test fails here but goes on, with a rank below all the others.
    ADD_FAILURE() << path << " is in no layer";
    return 0;
}

using Includes = std::map<std::string, std::vector<std::string>>;

/// Every include of a header of ours that points up the order, as "file includes header".
std::vector<std::string> UpwardIncludes(const Includes& includes) {
    std::vector<std::string> upward;
    for (const auto& [file, headers] : includes) {
        for (const std::string& header : headers) {
            // A header that is no key of the map is not ours, such as one of the standard library,
            // and has no rank to ask for.
            if (!includes.contains(header)) continue;
            // Equal ranks pass, which lets folders of one row include each other.
            if (RankOf(header) > RankOf(file)) upward.push_back(file + " includes " + header);
        }
    }
    return upward;
}

/// The headers that each source file names, by its path from `src/`.
Includes ReadIncludes() {
    Includes includes;
    for (const fs::path& root : {kSources, kSources / "../tools"}) {
        for (const auto& entry : fs::recursive_directory_iterator(root)) {
            const std::string extension = entry.path().extension();
            if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp")) continue;
            // The key is relative to its root, so it has the same form as the path in an include
            // line: "drive/driver.h" without "tools/". Indexing also enters a file that includes
            // nothing, which it needs in order to count as one of ours.
            auto& headers = includes[entry.path().lexically_relative(root)];
            std::ifstream file(entry.path());
            for (std::string line; std::getline(file, line);) {
                if (!line.starts_with("#include ")) continue;
                // Works for both quotes and angle brackets: #include "app/game.h" gives
                // app/game.h.
                const std::size_t start = line.find_first_of("\"<") + 1;
                headers.push_back(line.substr(start, line.find_first_of("\">", start) - start));
            }
        }
    }
    return includes;
}

TEST(Layering, IncludesPointDownTheOrder) {
    const Includes includes = ReadIncludes();
    // Proof that the scan found its files; the loops below would pass on an empty map.
    ASSERT_TRUE(includes.contains("engine/engine.h"));
    ASSERT_TRUE(includes.contains("drive/driver.h"));
    for (const auto& [file, headers] : includes) {
        for (const std::string& header : headers)
            EXPECT_FALSE(header.starts_with("..")) << file << " includes " << header;
    }
    for (const std::string& upward : UpwardIncludes(includes)) ADD_FAILURE() << upward << ", up the order";
}

TEST(Layering, AnIncludeUpTheOrderIsCaught) {
    const struct {
        std::string file, header;
        bool upward;
    } cases[] = {
        {"data/tables/table_loader.cpp", "stagerun/stage_manager.h", true},
        {"data/state/records.cpp", "presentation/ui/gui_manager.h", true},
        {"presentation/effects/health_bar.cpp", "zombies/zombie_controller.h", true},
        {"presentation/effects/pick_up.cpp", "screens/ingame/ui_main_game.h", true},
        {"stagerun/stage_manager.cpp", "app/game.h", true},
        {"engine/engine.cpp", "services/services.h", true},
        {"zombies/zombie_controller.cpp", "stagerun/skill_manager.h", false},
        {"screens/ingame/ui_result.cpp", "presentation/ui/gui_manager.h", false},
        {"presentation/ui/gui_manager.cpp", "data/main_root.h", false},
        {"drive/script.cpp", "app/game.h", false},
    };
    for (const auto& c : cases) {
        // The header is entered as a file too, or it would be skipped as not ours.
        const Includes includes = {{c.file, {c.header}}, {c.header, {}}};
        EXPECT_EQ(UpwardIncludes(includes).size(), c.upward ? 1u : 0u) << c.file << " includes " << c.header;
    }
}

TEST(Layering, TheArchitectureListsTheSameOrder) {
    std::ifstream architecture(kSources / "../ARCHITECTURE.md");
    std::vector<std::string> listed;
    // Matches a whole table row that opens with a folder in backquotes, and captures the name
    // without its slash.
    const std::regex row(R"(\| `(\w+)/` \|.*)");
    for (std::string line; std::getline(architecture, line);) {
        std::smatch match;
        if (std::regex_match(line, match, row) && match[1] != "src") listed.push_back(match[1]);
    }
    std::vector<std::string> ordered;
    for (const auto& rank : kOrder) {
        for (const std::string& folder : rank) {
            // Folders of the order that are not in src/ are left out here. The comparison is of
            // lists, so the order within one row has to agree as well.
            if (fs::exists(kSources / folder)) ordered.push_back(folder);
        }
    }
    EXPECT_EQ(listed, ordered);
}

TEST(Layering, PlatformLibrariesStayInsideTheEngineAndTheServices) {
    const std::regex library("SDL.*|(GL.*|EGL|AL|box2d|openssl|curl|stb|freetype)/.*|sqlite3.h|ft2build.h");
    const auto includes = ReadIncludes();

    // A file that includes a tainted header is tainted itself.
    std::set<std::string> tainted;
    for (const auto& [file, headers] : includes) {
        for (const std::string& header : headers) {
            // The pattern must match the whole header name: "SDL.*" takes in SDL.h, but not a path
            // that merely contains SDL.
            if (std::regex_match(header, library)) tainted.insert(file);
        }
    }
    ASSERT_FALSE(tainted.empty());
    // Repeats until a pass adds no file. If a.h includes a library, b.h includes a.h and c.cpp
    // includes b.h, the taint reaches c.cpp whatever order the map visits them in. It ends because
    // the set can only grow, and holds no more than the files in the map.
    for (std::size_t known = 0; known != tainted.size();) {
        known = tainted.size();
        for (const auto& [file, headers] : includes) {
            if (std::ranges::any_of(headers, [&](const auto& header) { return tainted.contains(header); }))
                tainted.insert(file);
        }
    }
    for (const std::string& file : tainted) {
        // Files outside src/ may see the libraries.
        if (!fs::exists(kSources / file)) continue;
        EXPECT_LE(RankOf(file), RankOf("services")) << file << " sees a platform library";
    }
}

}  // namespace
