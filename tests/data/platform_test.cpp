/*
 * Checks the analytics funnel, the start of the analytics service and the vibration switch. The
 * tests turn the engine by hand and judge the result by captured log lines, returned values and a
 * listener.
 */
#include "data/platform/analytics_manager.h"
#include "data/platform/haptic_manager.h"
#include "data_run.h"

namespace {

using namespace Kestrix;
using Platform = DataTest;

TEST_F(Platform, AFunnelLogsEachStepOnceAndInOrder) {
    using Funnel = AnalyticsManager::Funnel;
    Funnel::AddSteps("intro", {{4, "four"}, {1, "one"}, {3, "three"}, {5, "five"}});
    Funnel::LogStep("intro", 1);
    EXPECT_EQ(Funnel::CurrentStep("intro"), 0) << "the service is not ready yet";
    run.engine.Tick();
    Funnel::LogStep("intro", 1);

    Log::Capture log;
    // Going from step 1 to 4 also logs the skipped 3, in ascending order although 4 was added
    // first. Asking for 3 afterwards adds nothing.
    Funnel::LogStep("intro", 4);
    Funnel::LogStep("intro", 3);
    std::erase_if(log.lines, [](const std::string& line) { return line.find("reached") == line.npos; });
    EXPECT_EQ(log.lines, (std::vector<std::string>{"funnel intro reached three", "funnel intro reached four"}));
    EXPECT_EQ(Funnel::CurrentStep("intro"), 4);
    Funnel::AddStep("intro", {3, "three"});
    EXPECT_EQ(log.errors.size(), 1u);
}

TEST_F(Platform, TheAnalyticsServiceIsAskedToStartOnceUntilItAnswers) {
    const auto notes = [](const Log::Capture& log) {
        return std::ranges::count_if(log.lines,
                                     [](const std::string& line) { return line.find("analytics") != line.npos; });
    };
    Log::Capture log;
    EXPECT_EQ(AnalyticsManager::baseInstance(), nullptr);
    // Asking again before the first tick must not start a second check.
    EXPECT_EQ(AnalyticsManager::baseInstance(), nullptr);
    EXPECT_EQ(notes(log), 2) << "one start and one finish note, for the one check";
    run.engine.Tick();
    EXPECT_NE(AnalyticsManager::baseInstance(), nullptr);
    EXPECT_EQ(notes(log), 2);
}

TEST_F(Platform, TheVibrationSwitchAnnouncesOnlyChanges) {
    std::vector<bool> heard;
    HapticManager::onVibration().Add([&](bool on) { heard.push_back(on); });
    // The switch starts off, so of these four calls the first true and the last false are changes.
    for (const bool on : {false, true, true, false}) HapticManager::SetVibrationOn(on);
    EXPECT_EQ(heard, (std::vector{true, false}));
}

}  // namespace
