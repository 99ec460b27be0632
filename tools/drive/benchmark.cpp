// The command "benchmark": how long starting, loading, playing and drawing take on this machine.

#include <GLES2/gl2.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <numeric>

#include "drive/command.h"
#include "drive/driver.h"
#include "engine/render/graphics.h"

namespace {

constexpr int kFrames = 120, kRepeatedRuns = 50;
/// An opaque picture the size of the screen.
constexpr std::string_view kFloorPicture = "bgbg";

Json Run(Driver& driver, const std::string& line) {
    const Driver::Answer answer = driver.Execute(line);
    if (!answer.ok) Fail("{}", answer.json);
    Json result = Json::parse(answer.json);
    result.erase("ok");
    return result;
}

double Milliseconds(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// Frames drawn as `frame_ms` draws them, split into their parts: the tick, walking the scene and gathering its
/// triangles, handing them to GL, and what GL still takes to paint them once they are handed over; and the floor,
/// measured after each frame as the benchmark measures it. Each on average, and its median, which a busy machine
/// moves less.
Json SplitFrames(Driver& driver, int count) {
    const Picture& backdrop = *Picture::Find(kFloorPicture);
    constexpr const char* kParts[] = {"tick", "gather", "hand_over", "raster", "floor"};
    std::array<std::vector<double>, std::size(kParts)> times;
    for (int frame = 0; frame < count; ++frame) {
        times[0].push_back(Milliseconds([&] { driver.Tick(); }));
        Graphics::Get().Draw();
        times[1].push_back(Graphics::Get().LastCost().gather);
        times[2].push_back(Graphics::Get().LastCost().handOver);
        times[3].push_back(Milliseconds([] { glFinish(); }));
        times[4].push_back(Milliseconds([&] {
            Graphics::Get().Fill(backdrop);
            glFinish();
        }));
    }
    Json split, medians;
    for (size_t part = 0; part < std::size(kParts); ++part) {
        std::vector<double>& each = times[part];
        split[kParts[part]] = std::accumulate(each.begin(), each.end(), 0.0) / count;
        std::ranges::nth_element(each, each.begin() + count / 2);
        medians[kParts[part]] = each[count / 2];
    }
    split["median"] = medians;
    return split;
}

const Command kBenchmark("benchmark", [](Driver& driver, Words& words, Json& answer) {
    const int stage = words.Next<int>();
    answer["launch_to_first_picture_ms"] = Milliseconds([&] {
        driver.Relaunch();
        Graphics::Get().Capture();
    });
    Run(driver, "until UIStartMenu");
    Json stats = Run(driver, "stats");
    answer["data_loading_ms"] = stats["tick_ms"]["max"];
    answer["start_menu_mib"] = stats["rss_mib"];
    answer["start_menu_peak_mib"] = stats["peak_mib"];

    Run(driver, fmt::format("stage {}", stage));
    Run(driver, "until StartGame");
    answer["stage_loading_ms"] = Run(driver, "stats")["tick_ms"]["max"];

    // The bot gives up after that long, which is no fault here.
    driver.Execute("bot 60 40");
    answer["play"] = Run(driver, "stats");
    // Waiting for GL to finish makes sure that each picture has really been drawn. A shot also reads the picture
    // back, a copy that the game itself never makes, so that is told apart.
    const auto frames = [&](const std::function<void()>& finish) {
        return Milliseconds([&] {
                   for (int frame = 0; frame < kFrames; ++frame) {
                       driver.Tick();
                       finish();
                   }
               }) /
               kFrames;
    };
    // Each frame is followed by what it would cost if it were only one full-screen backdrop, at the same size: so
    // both see the same load of a shared machine, and frame_ms / floor_ms holds where either alone drifts.
    const Picture& backdrop = *Picture::Find(kFloorPicture);
    Graphics::Get().Fill(backdrop);
    double frameMs = 0, floorMs = 0, repainted = 0;
    std::vector<double> ratios;
    for (int frame = 0; frame < kFrames; ++frame) {
        const double drawn = Milliseconds([&] {
            driver.Tick();
            Graphics::Get().Draw();
            glFinish();
        });
        repainted += Graphics::Get().SceneryRepainted();
        const double floor = Milliseconds([&] {
            Graphics::Get().Fill(backdrop);
            glFinish();
        });
        frameMs += drawn;
        floorMs += floor;
        ratios.push_back(drawn / floor);
    }
    answer["frame_ms"] = frameMs / kFrames;
    answer["floor_ms"] = floorMs / kFrames;
    // A frame and the floor after it see much the same load, which a busy machine changes from one moment to the next:
    // the middle of their ratios moves less than the ratio of their averages.
    std::ranges::nth_element(ratios, ratios.begin() + kFrames / 2);
    answer["frame_over_floor_median"] = ratios[kFrames / 2];
    answer["scenery_repainted"] = repainted / kFrames;
    // What one more such frame paints, which no load changes: in screens, as `overdraw` counts them.
    driver.Tick();
    const PixelTally tally = Graphics::Get().Tally();
    const glm::ivec2 size = Graphics::Get().GetDisplay().PixelSize();
    const double screen = static_cast<double>(size.x) * size.y;
    Json& painted = answer["painted_screens"] = {{"opaque", 0.0}, {"blended", 0.0}};
    for (const auto& [what, count] : tally.Counts()) {
        if (what != "painted" && what != "clear" && !what.starts_with("kept scenery: ")) continue;
        painted["opaque"] = painted["opaque"].get<double>() + count.opaque / screen;
        painted["blended"] = painted["blended"].get<double>() + count.blended / screen;
    }
    answer["frame_split_ms"] = SplitFrames(driver, kFrames);
    answer["frame_read_back_ms"] = frames([] { Graphics::Get().Capture(); });

    driver.Relaunch();
    Run(driver, "until UIStartMenu");
    for (int run = 1; run <= kRepeatedRuns; ++run) {
        Run(driver, "campaign 60 100");
        if (run != kRepeatedRuns / 5 && run != kRepeatedRuns) continue;
        Run(driver, "wait 10");
        Json& counts = answer[fmt::format("after_{}_runs", run)] = Run(driver, "dump objects bodies");
        counts["rss_mib"] = Run(driver, "stats")["rss_mib"];
    }
});

const Command kFrameSplit("frames", [](Driver& driver, Words& words, Json& answer) {
    if (!driver.IsRunning()) Fail("the game has quit");
    const int count = words.Next<int>();
    if (count < 1) Fail("there must be a frame to draw");
    answer["split_ms"] = SplitFrames(driver, count);
});

}  // namespace
