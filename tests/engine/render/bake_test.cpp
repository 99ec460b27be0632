/*
 * Runs the built bake program over SVG sheets written to a temporary folder and judges it by its
 * exit code, its error text and the files it leaves. One folder lasts for a whole test, so a
 * second run meets the output and cache of the first, which is how remaking, removal and lasting
 * failures are checked.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <fmt/format.h>
#include <fstream>

#include "engine/core/content.h"

namespace {

namespace fs = std::filesystem;

/// Runs the real bake over a small content folder of its own.
class Bake : public testing::Test {
protected:
    Bake() { WriteSheet("common", "<defs><rect id='brick' width='20' height='10'/></defs>"); }
    ~Bake() override { fs::remove_all(root_); }

    void WriteSheet(std::string_view name, std::string_view body) {
        const fs::path file = root_ / fmt::format("source/art/{}.svg", name);
        fs::create_directories(file.parent_path());
        std::ofstream(file) << "<svg>" << body << "</svg>";
    }

    bool Succeeds() {
        // The program is looked for beside the running test binary, so both must be built into one
        // folder.
        const fs::path tool = fs::read_symlink("/proc/self/exe").parent_path() / "plonkfield-bake";
        const std::string command =
            fmt::format("cd '{}' && '{}' source out cache 2> errors", root_.string(), tool.string());
        return std::system(command.c_str()) == 0;
    }

    std::string Read(const char* file) const { return ReadFile(root_ / file).value_or(""); }

    // The process id keeps test processes that run at once apart.
    const fs::path root_ = fs::temp_directory_path() / fmt::format("plonkfield-bake-{}", getpid());
};

TEST_F(Bake, RemakesOnlyWhatChangedAndRemovesWhatIsGone) {
    WriteSheet("street/wall", "<g id='a' transform='translate(500 500)'><use href='#brick'/></g>");
    WriteSheet("ui/icons", "<g id='b'><use href='#brick'/></g>");
    ASSERT_TRUE(Succeeds()) << Read("errors");
    EXPECT_TRUE(Read("out/art/index.txt").starts_with("\"wall/a\""));
    EXPECT_NE(Read("out/art/index.txt").find(" 30 15 0 -10 20 10 0 0 0 0 0 1\n\"b\""), std::string::npos);

    const fs::path wall = root_ / "out/art/street/wall.pixels";
    // Set back an hour, the time would give away even a rewrite with the same bytes.
    const auto longAgo = fs::last_write_time(wall) - std::chrono::hours(1);
    fs::last_write_time(wall, longAgo);
    fs::remove(root_ / "source/art/ui/icons.svg");
    ASSERT_TRUE(Succeeds());
    EXPECT_EQ(fs::last_write_time(wall), longAgo);
    EXPECT_FALSE(fs::exists(root_ / "out/art/ui/icons.pixels"));
    EXPECT_EQ(Read("out/art/index.txt").find("\"b\""), std::string::npos);

    // The wall's own sheet is untouched, yet must follow the brick it refers to: 20 by 10 gave 30
    // 15, and 40 by 10 gives 60 15.
    WriteSheet("common", "<defs><rect id='brick' width='40' height='10'/></defs>");
    ASSERT_TRUE(Succeeds());
    EXPECT_NE(Read("out/art/index.txt").find(" 60 15 "), std::string::npos);
}

TEST_F(Bake, FaultsAreNamedAndKeepFailingUntilMended) {
    const struct {
        const char* body;
        const char* message;
    } cases[] = {
        {"<g id='a'><use href='#lost'/></g>", "bad.svg: error: picture \"a\": it refers to #lost"},
        {"<g id='a'/>", "picture \"a\": it shows nothing"},
        {"\n\n<g id='a'>", "line 3 of bad.svg"},
        {"<g id='a'><use href='#brick'/></g><g id='a'><use href='#brick'/></g>", "\"a\" is in art/ui/bad.svg and in"},
    };
    for (const auto& c : cases) {
        WriteSheet("ui/bad", c.body);
        // Each run overwrites the errors file, so the message found the second time was written
        // then.
        for (int run = 0; run < 2; ++run) {
            EXPECT_FALSE(Succeeds()) << c.body;
            EXPECT_NE(Read("errors").find(c.message), std::string::npos) << Read("errors");
        }
    }
}

}  // namespace
