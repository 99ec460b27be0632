#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "foundation/events/event_ex.h"
#include "services/analytics/analytics_service.h"

namespace Kestrix {

/// Starts the analytics service. Events logged before it is ready are dropped.
class AnalyticsManager : public Component {
public:
    struct Analytics {
        using Value = decltype(AnalyticsParameter::value);

        static void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters = {});
        static void LogEvent(std::string_view name, std::string parameterName, Value parameterValue);
    };

    /// Numbered steps of the player's progress, each of which is logged once for each install.
    struct Funnel {
        /// Steps are told apart by number and name, and follow each other by number.
        struct StepInfo {
            bool operator==(const StepInfo& other) const { return number == other.number && name == other.name; }
            int CompareTo(const StepInfo& other) const { return number - other.number; }
            explicit operator int() const { return number; }
            const std::string& ToString() const { return name; }

            int number = 0;
            std::string name;
            /// Always 0.
            int curStep = 0;
        };

        /// The highest step reached so far.
        static int CurrentStep(const std::string& kindName);
        static void SaveStep(const std::string& kindName, int value);
        /// A step that is there already is refused with an error.
        static void AddStep(const std::string& kindName, StepInfo newValue);
        static void AddSteps(const std::string& kindName, const std::vector<StepInfo>& steps);
        /// Logs every step up to this one that has not been logged yet.
        static void LogStep(const std::string& kindName, int newStepNo);
        template <class Enum>
        requires std::is_enum_v<Enum>
        static void LogStep(const std::string& kindName, Enum newStep) { LogStep(kindName, static_cast<int>(newStep)); }
    };

    /// The service, or null until it is ready. Asking starts it.
    static AnalyticsService* baseInstance();
    static EventEx::ValueThreadSafe<bool>& isInitialized();

    void OnStart() override;
    void OnFrame() override;

protected:
    virtual void OnInitialized() {}

private:
    void OnInitializeState(bool bInitialized);
};

}  // namespace Kestrix

/// A step hashes as its number.
template <>
struct std::hash<Kestrix::AnalyticsManager::Funnel::StepInfo> {
    size_t operator()(const Kestrix::AnalyticsManager::Funnel::StepInfo& step) const {
        return std::hash<int>()(step.number);
    }
};
