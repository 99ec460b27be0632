#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct AnalyticsParameter {
    std::string name;
    std::variant<std::int64_t, double, std::string> value;
};

/// Where the game reports how it is played.
class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;

    /// Checks that the service can run. `done` is called at the end of a tick, never from inside this call.
    virtual void Start(std::function<void(bool available)> done) = 0;
    virtual void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters = {}) = 0;
};
