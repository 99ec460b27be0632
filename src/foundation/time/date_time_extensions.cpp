/*
 * Answers day, week and month questions, mostly by cutting a time down to midnight and moving
 * whole days from there. `DateNumber` sets the Monday-first order on which the week functions
 * rest, while the enum itself starts on Sunday.
 */
#include "foundation/time/date_time_extensions.h"

#include <utility>

#include "foundation/time/constants.h"

namespace Kestrix::DateTimeExtensions {
namespace {

using Constants::Time::DAYS_PER_WEEK;

bool IsWeekday(DayOfWeek weekday) {
    return weekday >= DayOfWeek::Sunday && weekday <= DayOfWeek::Saturday;
}

DateTime NextMonday(DateTime time) {
    // Adds 1 to 7 days: 7 from a Monday, 1 from a Sunday, so the result is never the same day.
    return ChangeDay(time, DAYS_PER_WEEK - ToIndex(time.Weekday()));
}

}  // namespace

std::string_view ToStringKorean(DayOfWeek weekday) {
    constexpr std::string_view kNames[] = {"일", "월", "화", "수", "목", "금", "토"};
    // Indexed by the enum's own value, Sunday first, and not by `ToIndex`.
    return IsWeekday(weekday) ? kNames[static_cast<int>(weekday)] : "";
}

int ToIndex(DayOfWeek weekday) {
    return IsWeekday(weekday) ? DateNumber(weekday) - 1 : -1;
}

int DateNumber(DayOfWeek weekday) {
    return weekday == DayOfWeek::Sunday ? DAYS_PER_WEEK : static_cast<int>(weekday);
}

bool IsGreater(DayOfWeek source, DayOfWeek other) {
    return DateNumber(source) > DateNumber(other);
}

DateTime Today(DateTime time) {
    return DateTime(time.Date().Ticks(), DateTimeKind::Utc);
}

DateTime Tommorow(DateTime time) {
    return ChangeDay(time, 1);
}

DateTime Yesterday(DateTime time) {
    return ChangeDay(time, -1);
}

DateTime ChangeDay(DateTime time, int iDay) {
    return Today(time).AddDays(iDay);
}

bool HasDayPassed(DateTime timeBefore, DateTime timeAfter) {
    // The day numbers catch 23:59 to 00:01, and the whole-day count catches the same day number a
    // month later.
    return (timeAfter - timeBefore).Days() >= 1 || timeAfter.Day() != timeBefore.Day();
}

bool HasWeekPassed(DateTime timeBefore, DateTime timeAfter) {
    return timeAfter > NextMonday(timeBefore);
}

bool HasMonthPassed(DateTime timeBefore, DateTime timeAfter) {
    // Years compare first, so December 2025 to January 2026 counts although the month number
    // falls.
    return std::pair(timeAfter.Year(), timeAfter.Month()) > std::pair(timeBefore.Year(), timeBefore.Month());
}

float RemainSeconds(DateTime timeNow, DateTime timeDest) {
    // Negative once the destination has passed.
    return static_cast<float>((timeDest - timeNow).TotalSeconds());
}

float RemainSecondsUntilTomorrow(DateTime timeNow) {
    return RemainSeconds(timeNow, Tommorow(timeNow));
}

float RemainSecondsUntilNextWeek(DateTime timeNow) {
    return RemainSeconds(timeNow, NextMonday(timeNow));
}

int WeekNumberOfMonth(DateTime date) {
    // A week belongs to the month in which its Monday falls.
    const DateTime monday = ChangeDay(date, -ToIndex(date.Weekday()));
    // Sunday 1 March 2026 goes back to Monday 23 February, and (23 - 1) / 7 + 1 gives week 4.
    return (monday.Day() - 1) / DAYS_PER_WEEK + 1;
}

}  // namespace Kestrix::DateTimeExtensions
