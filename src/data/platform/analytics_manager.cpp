/*
 * Starts the analytics service on demand, forwards events to it once it is ready, and reports
 * numbered steps of progress. One shared state holds the service pointer, the ready flag and the
 * registered steps, so the static calls need no component. A component starts the service early
 * and updates the ready flag each frame for its observer. The number reached is kept in the plain
 * preferences, so steps already reported stay reported after a restart.
 */
#include "data/platform/analytics_manager.h"

#include <map>

#include "engine/core/current.h"
#include "engine/core/log.h"
#include "engine/scene/schema.h"
#include "services/preferences/preferences.h"
#include "services/services.h"

REGISTER_COMPONENT_AS(Kestrix::AnalyticsManager, "AnalyticsManager");

namespace Kestrix {

namespace {

struct Shared {
    EventEx::ValueThreadSafe<bool> isInitialized;
    bool s_bInitializing = false;
    /// Null until the service is ready.
    AnalyticsService* s_analyticsInstance = nullptr;
    /// Each kind's steps, by rising number.
    std::map<std::string, std::vector<AnalyticsManager::Funnel::StepInfo>> s_stepInfos;
};

Shared& State() {
    return ShutdownScoped<Shared>();
}

void InitAnalytics() {
    // A start that is done or under way isn't repeated; the exchange also marks this call as the
    // one that starts.
    if (State().isInitialized.value() || std::exchange(State().s_bInitializing, true)) return;
    Log::Info("starting the analytics service");
    Services::Analytics().Start([](bool available) {
        if (available) {
            State().s_analyticsInstance = &Services::Analytics();
        } else {
            Log::Error("the analytics service is not available");
        }
        // Cleared on failure too, so that the next request for the service tries the start again.
        State().s_bInitializing = false;
        State().isInitialized.SetValue(available);
    });
    Log::Info("asked the analytics service to start; it answers at the end of the tick");
}

std::string StepKey(const std::string& kindName) {
    return "PREFS_KEY_FUNNEL_STEP_" + kindName;
}

}  // namespace

AnalyticsService* AnalyticsManager::baseInstance() {
    if (!State().s_analyticsInstance) InitAnalytics();
    return State().s_analyticsInstance;
}

EventEx::ValueThreadSafe<bool>& AnalyticsManager::isInitialized() {
    return State().isInitialized;
}

void AnalyticsManager::OnStart() {
    InitAnalytics();
    isInitialized().AddObserver({this, &AnalyticsManager::OnInitializeState}, true);
}

void AnalyticsManager::OnFrame() {
    isInitialized().Update();
}

void AnalyticsManager::OnInitializeState(bool bInitialized) {
    if (bInitialized) OnInitialized();
}

void AnalyticsManager::Analytics::LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) {
    if (AnalyticsService* service = baseInstance()) service->LogEvent(name, parameters);
}

void AnalyticsManager::Analytics::LogEvent(std::string_view name, std::string parameterName, Value parameterValue) {
    LogEvent(name, {{std::move(parameterName), std::move(parameterValue)}});
}

int AnalyticsManager::Funnel::CurrentStep(const std::string& kindName) {
    return Services::Prefs().GetInt(StepKey(kindName));
}

void AnalyticsManager::Funnel::SaveStep(const std::string& kindName, int value) {
    Services::Prefs().SetInt(StepKey(kindName), value);
}

void AnalyticsManager::Funnel::AddStep(const std::string& kindName, StepInfo newValue) {
    if (kindName.empty()) return;
    auto& steps = State().s_stepInfos[kindName];
    if (std::ranges::find(steps, newValue) != steps.end())
        return Log::Error("the funnel {} has the step {} already", kindName, newValue.name);
    // Inserting after equal numbers keeps the list rising and leaves steps of one number in the
    // order they were added: a new 5 put into 1, 5, 9 goes between the old 5 and the 9.
    steps.insert(std::ranges::upper_bound(steps, newValue.number, {}, &StepInfo::number), newValue);
}

void AnalyticsManager::Funnel::AddSteps(const std::string& kindName, const std::vector<StepInfo>& steps) {
    for (const StepInfo& step : steps) AddStep(kindName, step);
}

void AnalyticsManager::Funnel::LogStep(const std::string& kindName, int newStepNo) {
    const int current = CurrentStep(kindName);
    // Without the service nothing is saved either, so a later call can still report these steps.
    if (!baseInstance() || current >= newStepNo) return;
    SaveStep(kindName, newStepNo);
    // With 2 saved and 5 reached, steps 3, 4 and 5 are logged and 2 is not repeated. Steps must be
    // registered before this call: the saved number has already risen, so one added later with a
    // number up to 5 is passed over.
    for (const StepInfo& step : State().s_stepInfos[kindName]) {
        if (step.number <= current || step.number > newStepNo) continue;
        Analytics::LogEvent(step.name);
        Log::Info("funnel {} reached {}", kindName, step.name);
    }
}

}  // namespace Kestrix
