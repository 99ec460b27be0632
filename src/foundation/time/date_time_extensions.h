#pragma once

#include <string_view>

#include "foundation/time/date_time.h"

/// Calendar questions. Weeks start on Monday, and every midnight is marked as universal time whatever the input was.
namespace Kestrix::DateTimeExtensions {

/// A date-time as the tick count that JSON carries.
struct JsonData {
    static constexpr std::int64_t MinValue = 0;
    static constexpr std::int64_t MaxValue = DateTime::kMaxTicks;

    constexpr explicit JsonData(std::int64_t ticks = 0) : value(ticks) {}
    constexpr JsonData(DateTime dateTime) : value(dateTime.Ticks()) {}
    constexpr operator DateTime() const { return DateTime(value); }

    std::int64_t value;
};

std::string_view ToStringKorean(DayOfWeek weekday);
/// Monday 0 to Sunday 6; -1 for what is no weekday.
int ToIndex(DayOfWeek weekday);
/// Monday 1 to Sunday 7.
int DateNumber(DayOfWeek weekday);
bool IsGreater(DayOfWeek source, DayOfWeek other);

DateTime Today(DateTime time);
DateTime Tommorow(DateTime time);
DateTime Yesterday(DateTime time);
DateTime ChangeDay(DateTime time, int iDay);

/// Also true when the clock went back to another day of the month.
bool HasDayPassed(DateTime timeBefore, DateTime timeAfter);
bool HasWeekPassed(DateTime timeBefore, DateTime timeAfter);
bool HasMonthPassed(DateTime timeBefore, DateTime timeAfter);

float RemainSeconds(DateTime timeNow, DateTime timeDest);
float RemainSecondsUntilTomorrow(DateTime timeNow);
float RemainSecondsUntilNextWeek(DateTime timeNow);

/// From 1. Days before a month's first Monday count in the month before.
int WeekNumberOfMonth(DateTime date);

}  // namespace Kestrix::DateTimeExtensions
