/*
 * Writes each event as one line, such as `analytics: spin count=2`, and reports itself available
 * through the result queue, not from inside Start.
 */
#include "services/analytics/log_analytics.h"

#include "services/result_queue.h"

void LogAnalytics::Start(std::function<void(bool available)> done) {
    results_.Post([done] { done(true); });
}

void LogAnalytics::LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) {
    std::string line(name);
    for (const AnalyticsParameter& parameter : parameters) {
        std::visit([&](const auto& value) { line += fmt::format(" {}={}", parameter.name, value); }, parameter.value);
    }
    Log::Info("analytics: {}", line);
}
