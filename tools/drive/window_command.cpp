// The command "window": how many pictures a second the game shows in a real window when it asks for a frame rate.

#include <chrono>
#include <utility>

#include "app/play_loop.h"
#include "drive/command.h"
#include "engine/engine.h"
#include "engine/render/graphics.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "engine/ui/label.h"

namespace {

/// The first pictures come while the window is still settling.
constexpr float kSettleSeconds = 0.5f;

const Command kWindow("window", [](Driver& driver, Words& words, Json& answer) {
    const int rate = words.Next<int>();
    const float seconds = words.Next<float>();
    if (!driver.IsRunning()) Fail("the game has quit");
    // One window serves every run: opening another is not what the game does, and some servers refuse it.
    static bool windowOpen = false;
    if (!std::exchange(windowOpen, true))
        Graphics::Get().Open({.title = "Plonkfield", .size = driver.Options().size, .vsync = true});
    // 0 asks for vertical sync instead of a rate. The requests are held, and one that repeats the held one changes
    // nothing, so a run is measured best in a driver of its own.
    const Ref<Object> manager = Template::FromText(fmt::format(R"(<Object name="FrameRateProbe">
        <FrameRateManager m_iTargetFrameRate="{}" m_iVSyncCount="{}" m_isShowFrameRate="true"/></Object>)",
                                                               rate, rate > 0 ? 0 : 1))
                                    .Instantiate();

    using RealClock = std::chrono::steady_clock;
    const auto start = RealClock::now();
    const auto settled = start + std::chrono::duration<float>(kSettleSeconds);
    const auto end = settled + std::chrono::duration<float>(seconds);
    std::optional<RealClock::time_point> first;
    int pictures = 0;
    double repainted = 0;
    std::vector<float> gaps;
    std::optional<RealClock::time_point> previous;
    // In real time, as the game draws.
    Graphics::Get().SetSteady(false);
    PlayInWindow(Engine::Get(), [&] {
        const auto now = RealClock::now();
        if (now < settled) return false;
        if (previous) gaps.push_back(std::chrono::duration<float, std::milli>(now - *previous).count());
        previous = now;
        if (!first) first = now;
        ++pictures;
        repainted += Graphics::Get().SceneryRepainted();
        return now >= end;
    });
    const double measured = std::chrono::duration<double>(*previous - *first).count();
    answer["asked"] = rate;
    answer["pictures"] = pictures;
    answer["scenery_repainted"] = pictures > 0 ? repainted / pictures : 1;
    answer["fps"] = measured > 0 ? (pictures - 1) / measured : 0;
    std::ranges::sort(gaps);
    if (!gaps.empty()) {
        answer["gap_ms"] = {
            {"median", gaps[gaps.size() / 2]}, {"p99", gaps[gaps.size() * 99 / 100]}, {"max", gaps.back()}};
    }
    if (const Ref<Object> figure = Scene::Get().Find("FrameRate")) {
        answer["shown"] = figure->GetComponentInChildren<Label>()->Text();
    }
    manager->Destroy();
    Graphics::Get().SetSteady(true);
    driver.Tick();
});

}  // namespace
