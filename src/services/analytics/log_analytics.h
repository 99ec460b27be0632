#pragma once

#include "services/analytics/analytics_service.h"

class ResultQueue;

/// Writes each event to the developer log, and sends nothing anywhere.
class LogAnalytics : public AnalyticsService {
public:
    explicit LogAnalytics(ResultQueue& results) : results_(results) {}

    void Start(std::function<void(bool available)> done) override;
    void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) override;

private:
    ResultQueue& results_;
};
