/*
 * Supplies compile-time numbers for clock and angle arithmetic, and turns a weekday number into
 * the key of its short or long text. The larger time units are multiplied out of the basic ones,
 * so a change to a basic unit reaches those derived from it. The two lookups use the same range
 * check and return views of string literals, which stay valid for the whole run.
 */
#pragma once

#include <string_view>

namespace Kestrix::Constants {

namespace Time {
constexpr int SECONDS_PER_MINUTE = 60;
constexpr int MINUTES_PER_HOUR = 60;
constexpr int HOURS_PER_DAY = 24;
constexpr int DAYS_PER_WEEK = 7;
constexpr int SECONDS_PER_HOUR = SECONDS_PER_MINUTE * MINUTES_PER_HOUR;
constexpr int SECONDS_PER_DAY = SECONDS_PER_HOUR * HOURS_PER_DAY;
constexpr int SECONDS_PER_WEEK = SECONDS_PER_DAY * DAYS_PER_WEEK;
constexpr int MINUTES_PER_DAY = MINUTES_PER_HOUR * HOURS_PER_DAY;
constexpr int MINUTES_PER_WEEK = MINUTES_PER_DAY * DAYS_PER_WEEK;
}  // namespace Time

/// In degrees.
namespace Angle {
constexpr float ROUND = 360;
constexpr float HALF_ROUND = 180;
}  // namespace Angle

/// Text keys of the weekdays.
namespace Text {
constexpr std::string_view SUN = "TXT_SUN";
constexpr std::string_view MON = "TXT_MON";
constexpr std::string_view TUE = "TXT_TUE";
constexpr std::string_view WED = "TXT_WED";
constexpr std::string_view THU = "TXT_THU";
constexpr std::string_view FRI = "TXT_FRI";
constexpr std::string_view SAT = "TXT_SAT";
constexpr std::string_view Sunday = "TXT_SUNDAY";
constexpr std::string_view Monday = "TXT_MONDAY";
constexpr std::string_view Tuesday = "TXT_TUESDAY";
constexpr std::string_view Wednesday = "TXT_WEDNESDAY";
constexpr std::string_view Thursday = "TXT_THURSDAY";
constexpr std::string_view Friday = "TXT_FRIDAY";
constexpr std::string_view Saturday = "TXT_SATURDAY";

/// Weekdays count from Sunday, 0; any other number gives the empty text.
constexpr std::string_view GetDayShort(int weekday) {
    // Sunday comes first, as in `DayOfWeek`, so that the value of an enumerator can serve as the
    // index: 3 gives `TXT_WED`.
    constexpr std::string_view kKeys[] = {SUN, MON, TUE, WED, THU, FRI, SAT};
    return weekday >= 0 && weekday < Time::DAYS_PER_WEEK ? kKeys[weekday] : "";
}

constexpr std::string_view GetDay(int weekday) {
    constexpr std::string_view kKeys[] = {Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday};
    return weekday >= 0 && weekday < Time::DAYS_PER_WEEK ? kKeys[weekday] : "";
}
}  // namespace Text

}  // namespace Kestrix::Constants
