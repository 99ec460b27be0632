#pragma once

#include <optional>
#include <string_view>

#include "foundation/time/date_time.h"

// The answers of the two time servers. `Parse` gives the time in UTC, or nothing for anything but a whole, valid
// answer: an error page must not pass for a date.

namespace Kestrix {

/// `{"currentFileTime": ticks since 1601}`
struct TimePrimaryApi {
    static constexpr std::string_view kUriSetting = "TimePrimaryURL";
    static std::optional<DateTime> Parse(std::string_view text);
};

/// `{"year", "month", "day", "hours", "minutes", "seconds", "millis"}`
struct TimeBackupApi {
    static constexpr std::string_view kUriSetting = "TimeBackupURL";
    static std::optional<DateTime> Parse(std::string_view text);
};

}  // namespace Kestrix
