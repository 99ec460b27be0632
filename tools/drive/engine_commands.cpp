/*
 * Waits, quits, takes pictures, measures the process and works scene objects by name. A handler
 * takes its arguments from Words in the order that they stand on the line, and puts any results in
 * the Json answer. Fail doesn't return, so the lines after a check may count on what it checked.
 */
#include <unistd.h>

#include <fstream>

#include "drive/command.h"
#include "engine/physics/shape_overlay.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/scene/action.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"

namespace {

void Shoot(const std::string& file) {
    if (!Graphics::Get().SavePng(file)) Fail("can't write {}", file);
}

Object& NextObject(Words& words) {
    const std::string name = words.Next();
    const Ref<Object> object = Scene::Get().Find(name);
    if (!object) Fail("there is no object \"{}\"", name);
    return *object;
}

// The second figure of statm is the resident pages, and the size of a page depends on the machine:
// 25600 pages of 4096 bytes are 100 MiB. If the file can't be read, both figures stay 0 and so
// does the result.
double ResidentMiB() {
    double sizePages = 0, residentPages = 0;
    std::ifstream("/proc/self/statm") >> sizePages >> residentPages;
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

/// The most that the process has held resident since it started.
double PeakResidentMiB() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The figure starts after the six characters of the label. atof skips the blanks before it
        // and stops at the unit, kB, so 204800 kB gives 200.
        if (line.starts_with("VmHWM:")) return std::atof(line.c_str() + 6) / 1024;
    }
    return 0;
}

const Command kWait("wait", [](Driver& driver, Words& words, Json&) { driver.Wait(words.Next<float>()); });

const Command kQuit("quit", [](Driver& driver, Words&, Json&) { driver.Quit(); });

const Command kRelaunch("relaunch", [](Driver& driver, Words& words, Json&) { driver.Relaunch(words.NextOr(0.0)); });

const Command kShot("shot", [](Driver&, Words& words, Json&) { Shoot(words.Next()); });

const Command kShots("shots", [](Driver& driver, Words& words, Json&) {
    const std::string prefix = words.Next();
    const int count = words.Next<int>();
    const float seconds = words.Next<float>();
    for (int i = 0; i < count; ++i) {
        Shoot(fmt::format("{}{:02}.png", prefix, i));
        driver.Wait(seconds);
    }
});

const Command kStats("stats", [](Driver& driver, Words&, Json& answer) {
    // Taking the times empties them, so an answer covers just the ticks since they were last
    // taken.
    Driver::TickTimes times = driver.TakeTickTimes();
    const auto quantiles = [](std::vector<float>& each) {
        std::ranges::sort(each);
        const auto quantile = [&](double q) {
            // The index is rounded down: of 10 sorted values, the median is the one at index 4 and
            // the 99th percentile the one at index 8. An empty list is caught first, as its size
            // less 1 would wrap round.
            return each.empty() ? 0 : each[static_cast<size_t>(q * static_cast<double>(each.size() - 1))];
        };
        return Json{{"median", quantile(0.5)}, {"p99", quantile(0.99)}, {"max", quantile(1)}};
    };
    Graphics::Get().Draw();
    answer["ticks"] = times.real.size();
    answer["tick_ms"] = quantiles(times.real);
    answer["tick_running_ms"] = quantiles(times.running);
    answer["draw_calls"] = Graphics::Get().DrawCalls();
    answer["rss_mib"] = ResidentMiB();
    answer["peak_mib"] = PeakResidentMiB();
});

/// What the next picture covers, in screens: a figure of 1 is as many pixels as the screen has.
const Command kOverdraw("overdraw", [](Driver&, Words& words, Json& answer) {
    // A negative limit becomes 0 before the cast, which would otherwise make it a huge number.
    const auto most = static_cast<size_t>(std::max(0, words.NextOr(30)));
    const PixelTally tally = Graphics::Get().Tally();
    const glm::ivec2 size = Graphics::Get().GetDisplay().PixelSize();
    const double screen = static_cast<double>(size.x) * size.y;
    const auto screens = [&](double pixels) { return std::round(pixels / screen * 1000) / 1000; };
    std::vector<std::pair<std::string, PixelTally::Count>> drawn;
    for (const auto& [what, count] : tally.Counts()) {
        // These rows are answered under their own names whatever the limit; the others compete for
        // places in the list.
        const bool frame = what == "painted" || what == "clear" || what.starts_with("kept scenery: ");
        if (frame) answer[what] = {{"opaque", screens(count.opaque)}, {"blended", screens(count.blended)}};
        if (!frame) drawn.emplace_back(what, count);
    }
    std::ranges::sort(drawn, std::greater<>(), [](const auto& row) { return row.second.opaque + row.second.blended; });
    // Never more than there are, since resize would pad the list with empty rows.
    drawn.resize(std::min(drawn.size(), most));
    Json& rows = answer["drawn"] = Json::array();
    for (const auto& [what, count] : drawn) {
        rows.push_back({{"what", what},
                        {"opaque", screens(count.opaque)},
                        {"blended", screens(count.blended)},
                        {"polygons", count.polygons}});
    }
    answer["scenery_repainted"] = Graphics::Get().SceneryRepainted();
});

const Command kSpawn("spawn", [](Driver&, Words& words, Json&) {
    const Template source(words.Next());
    // The words left after the template's name choose the form: none, the name of one object, or
    // the X and Y of a point, which gets a z of 0.
    const Ref<Object> object = words.Count() == 0   ? source.Instantiate()
                               : words.Count() == 1 ? source.Instantiate(&NextObject(words))
                                                    : source.Instantiate(Vec3(words.NextPoint(), 0));
    if (!object) Fail("there is no such template");
});

const Command kActive("active", [](Driver&, Words& words, Json&) {
    Object& object = NextObject(words);
    object.SetActive(words.Next<bool>());
});

const Command kCall("call", [](Driver&, Words& words, Json&) {
    Object& object = NextObject(words);
    const BoundMethod method = FindMethod(object, words.Next());
    if (!method) Fail("no such method is bound there");
    Argument argument{0, words.NextOr<std::string>(""), &object};
    // The result goes unchecked, because the argument may be plain text or missing; the method is
    // handed the text as well as the number.
    Parse(argument.text, argument.number);
    method(argument);
});

const Command kShapes("shapes", [](Driver&, Words& words, Json&) { ShapeOverlay::Show(words.Next() == "on"); });

const Command kCamera("camera", [](Driver&, Words& words, Json&) {
    const Ref<Camera> camera = Camera::Main();
    camera->GetObject()->SetXY(words.NextPoint());
    camera->size = words.NextOr(camera->size);
});

}  // namespace
