/*
 * Holds a duration as one signed 64-bit tick count, from which the parts, totals and comparisons
 * are worked out. The factories for larger units convert step by step into seconds, so
 * `FromSeconds` alone does the rounding, the limiting and the NaN check. Arithmetic on existing
 * durations works on the bare ticks and does not limit the result.
 */
#pragma once

#include <compare>
#include <cstdint>

namespace Kestrix {

/// A signed duration in ticks of 100 nanoseconds.
class TimeSpan {
public:
    static constexpr std::int64_t kTicksPerMillisecond = 10'000;
    static constexpr std::int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
    static constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
    static constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
    static constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t ticks) : ticks_(ticks) {}
    // Parts may go past a clock's range and simply add up: (0, 90, 0) is one and a half hours.
    constexpr TimeSpan(int hours, int minutes, int seconds)
        : ticks_(hours * kTicksPerHour + minutes * kTicksPerMinute + seconds * kTicksPerSecond) {}

    /// These round to the nearest tick and saturate at about 14,000 years; NaN gives zero.
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static TimeSpan FromHours(double hours) { return FromMinutes(hours * 60); }
    static TimeSpan FromDays(double days) { return FromHours(days * 24); }

    constexpr std::int64_t Ticks() const { return ticks_; }

    /// The parts as a clock shows them; all are negative or zero in a negative duration.
    constexpr int Days() const { return static_cast<int>(ticks_ / kTicksPerDay); }
    // The remainder drops what the larger unit already holds, so 25 hours show as 1 day and 1
    // hour, while `TotalHours` gives 25.
    constexpr int Hours() const { return static_cast<int>(ticks_ / kTicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(ticks_ / kTicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(ticks_ / kTicksPerSecond % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(ticks_ / kTicksPerMillisecond % 1000); }

    constexpr double TotalDays() const { return static_cast<double>(ticks_) / kTicksPerDay; }
    constexpr double TotalHours() const { return static_cast<double>(ticks_) / kTicksPerHour; }
    constexpr double TotalMinutes() const { return static_cast<double>(ticks_) / kTicksPerMinute; }
    constexpr double TotalSeconds() const { return static_cast<double>(ticks_) / kTicksPerSecond; }

    constexpr TimeSpan operator-() const { return TimeSpan(-ticks_); }
    // The sum has to fit in 64 bits, since signed overflow is undefined.
    constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(ticks_ + other.ticks_); }
    constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(ticks_ - other.ticks_); }
    // Being defaulted, it also supplies `==`.
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    std::int64_t ticks_ = 0;
};

}  // namespace Kestrix
