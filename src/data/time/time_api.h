#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "foundation/time/date_time.h"

// The answers of the two time servers. `Parse` gives nothing for anything but a whole, valid answer: an error page
// must not pass for a date.

namespace Kestrix {

/// What a time server answered.
struct ITime {
    virtual ~ITime() = default;
    virtual DateTime UtcNow() const = 0;
};

/// `{"currentFileTime": ticks since 1601}`
struct TimePrimaryApi final : ITime {
    /// The server's address: the setting `TimePrimaryURL`.
    static std::string Uri();
    static std::unique_ptr<ITime> Parse(std::string_view text);

    /// Before 1601 it is the least date, and after the greatest one the greatest.
    DateTime UtcNow() const override;

    std::int64_t currentFileTime = 0;
};

/// `{"year", "month", "day", "hours", "minutes", "seconds", "millis"}`
struct TimeBackupApi final : ITime {
    /// The server's address: the setting `TimeBackupURL`.
    static std::string Uri();
    static std::unique_ptr<ITime> Parse(std::string_view text);

    DateTime UtcNow() const override;

    int year = 0, month = 0, day = 0, hours = 0, minutes = 0, seconds = 0, millis = 0;
};

}  // namespace Kestrix
