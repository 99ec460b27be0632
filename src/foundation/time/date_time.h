#pragma once

#include <compare>
#include <cstdint>
#include <string>

#include "foundation/time/time_span.h"

namespace Kestrix {

enum class DateTimeKind { Unspecified, Utc, Local };
enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// A calendar date and time of day: ticks of 100 nanoseconds since 1 January of year 1, up to the end of year
/// 9999. Comparison and arithmetic ignore the kind. Ticks outside the range, as a damaged save may hold, are
/// clamped to it. The default value is the earliest date-time.
class DateTime {
public:
    static constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;
    static const DateTime MinValue;
    static const DateTime MaxValue;

    constexpr DateTime() = default;
    constexpr explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified)
        : ticks_(ticks < 0 ? 0 : (ticks > kMaxTicks ? kMaxTicks : ticks)), kind_(kind) {}
    /// Throws `std::out_of_range` for a date or time that does not exist.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);

    /// From the engine's clock, so the driver and tests decide what day it is.
    static DateTime Now();
    static DateTime UtcNow();

    /// From ticks since 1 January 1601, universal time.
    static DateTime FromFileTimeUtc(std::int64_t fileTime);

    /// The stored form: the kind in the top two bits and the ticks below. A local time is stored as the same moment
    /// in universal time, so it survives a change of time zone.
    std::int64_t ToBinary() const;
    static DateTime FromBinary(std::int64_t binary);

    /// An unspecified time is taken to be of the other kind.
    DateTime ToLocalTime() const;
    DateTime ToUniversalTime() const;

    constexpr std::int64_t Ticks() const { return ticks_; }
    constexpr DateTimeKind Kind() const { return kind_; }
    int Year() const;
    int Month() const;
    int Day() const;
    constexpr int Hour() const { return TimeOfDay().Hours(); }
    constexpr int Minute() const { return TimeOfDay().Minutes(); }
    constexpr int Second() const { return TimeOfDay().Seconds(); }
    constexpr DayOfWeek Weekday() const { return static_cast<DayOfWeek>((ticks_ / TimeSpan::kTicksPerDay + 1) % 7); }
    constexpr TimeSpan TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::kTicksPerDay); }
    constexpr DateTime Date() const { return DateTime(ticks_ - TimeOfDay().Ticks(), kind_); }

    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }

    /// As in "2026-01-31 23:59:00".
    std::string ToString() const;

    constexpr DateTime operator+(TimeSpan span) const {
        return DateTime(span.Ticks() > kMaxTicks ? kMaxTicks : ticks_ + span.Ticks(), kind_);
    }
    constexpr DateTime operator-(TimeSpan span) const { return *this + -span; }
    constexpr TimeSpan operator-(DateTime other) const { return TimeSpan(ticks_ - other.ticks_); }
    constexpr bool operator==(const DateTime& other) const { return ticks_ == other.ticks_; }
    constexpr auto operator<=>(const DateTime& other) const { return ticks_ <=> other.ticks_; }

private:
    std::int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
};

inline constexpr DateTime DateTime::MinValue{};
inline constexpr DateTime DateTime::MaxValue{DateTime::kMaxTicks};

}  // namespace Kestrix
