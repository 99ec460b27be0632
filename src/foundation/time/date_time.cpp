/*
 * Converts between a tick count and the other forms of a date-time: calendar parts, the clock's
 * time, file times, the stored binary form and text. Calendar dates pass through whole days
 * counted from 1970, which `std::chrono` turns into year, month and day and back. Local and
 * universal time differ by the zone offset of one moment, so a conversion between them asks the
 * clock for the offset at that moment. The kind decides whether a conversion is needed at all.
 */
#include "foundation/time/date_time.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>

#include "engine/core/clock.h"

namespace Kestrix {
namespace {

// Days from 1 January of year 1 to 1 January 1970: 1969 * 365 + 477 leap days.
constexpr std::int64_t kDaysBeforeUnixEpoch = 719'162;
constexpr std::int64_t kUnixEpochTicks = kDaysBeforeUnixEpoch * TimeSpan::kTicksPerDay;
// 1 January 1601 lies 1600 * 365 + 388 leap days after the start of the calendar.
constexpr std::int64_t kFileTimeEpochTicks = 584'388 * TimeSpan::kTicksPerDay;

constexpr std::uint64_t kLocalBit = 1ULL << 63;
constexpr std::uint64_t kUtcBit = 1ULL << 62;
// The largest tick count is about 3.16e18 and the mask reaches 4.61e18, so ticks never spill into
// the two kind bits.
constexpr std::uint64_t kTicksMask = kUtcBit - 1;

std::chrono::year_month_day CalendarDate(std::int64_t ticks) {
    return std::chrono::sys_days(std::chrono::days(ticks / TimeSpan::kTicksPerDay - kDaysBeforeUnixEpoch));
}

/// How far the device's time zone is ahead of universal time at that moment.
TimeSpan ZoneOffsetAt(DateTime utc) {
    // The system clock spans only a few centuries around 1970; beyond them, the nearest offset has to do.
    constexpr std::int64_t kLimitSeconds = 9'000'000'000;
    const std::int64_t seconds = (utc.Ticks() - kUnixEpochTicks) / TimeSpan::kTicksPerSecond;
    const Clock::WallTime at(std::chrono::seconds(std::clamp(seconds, -kLimitSeconds, kLimitSeconds)));
    return TimeSpan(Clock::UtcOffset(at).count() * TimeSpan::kTicksPerSecond);
}

constexpr bool InRange(int value, int first, int last) {
    return value >= first && value <= last;
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond, DateTimeKind kind)
    : kind_(kind) {
    const std::chrono::year_month_day date = std::chrono::year(year) / month / day;
    // The ranges are checked on the plain integers because the chrono types hold fewer bits, where
    // month 257 could turn into 1; `ok` then refuses days such as 30 February.
    const bool dateExists = InRange(year, 1, 9999) && InRange(month, 1, 12) && InRange(day, 1, 31) && date.ok();
    const bool timeExists =
        InRange(hour, 0, 23) && InRange(minute, 0, 59) && InRange(second, 0, 59) && InRange(millisecond, 0, 999);
    if (!dateExists || !timeExists) {
        throw std::out_of_range(fmt::format("no such date-time: {}-{}-{} {}:{}:{}.{}", year, month, day, hour, minute,
                                            second, millisecond));
    }
    ticks_ = kUnixEpochTicks + std::chrono::sys_days(date).time_since_epoch().count() * TimeSpan::kTicksPerDay +
             TimeSpan(hour, minute, second).Ticks() + millisecond * TimeSpan::kTicksPerMillisecond;
}

DateTime DateTime::Now() {
    return UtcNow().ToLocalTime();
}

DateTime DateTime::UtcNow() {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, TimeSpan::kTicksPerSecond>>;
    const auto sinceEpoch = std::chrono::duration_cast<Ticks>(Clock::Now().time_since_epoch());
    return DateTime(kUnixEpochTicks + sinceEpoch.count(), DateTimeKind::Utc);
}

DateTime DateTime::FromFileTimeUtc(std::int64_t fileTime) {
    if (fileTime < 0) return DateTime(0, DateTimeKind::Utc);
    return DateTime(kFileTimeEpochTicks, DateTimeKind::Utc) + TimeSpan(fileTime);
}

std::int64_t DateTime::ToBinary() const {
    switch (kind_) {
        case DateTimeKind::Local: return static_cast<std::int64_t>(ToUniversalTime().ticks_ | kLocalBit);
        case DateTimeKind::Utc: return static_cast<std::int64_t>(ticks_ | kUtcBit);
        case DateTimeKind::Unspecified: break;
    }
    return ticks_;
}

DateTime DateTime::FromBinary(std::int64_t binary) {
    // Damaged bits can exceed the calendar, and the constructor clamps them; with both kind bits
    // set, local wins.
    const auto ticks = static_cast<std::int64_t>(binary & kTicksMask);
    if (binary & kLocalBit) return DateTime(ticks, DateTimeKind::Utc).ToLocalTime();
    return DateTime(ticks, binary & kUtcBit ? DateTimeKind::Utc : DateTimeKind::Unspecified);
}

DateTime DateTime::ToLocalTime() const {
    if (kind_ == DateTimeKind::Local) return *this;
    // Addition keeps the kind of its left side, so the result is still local.
    return DateTime(ticks_, DateTimeKind::Local) + ZoneOffsetAt(*this);
}

DateTime DateTime::ToUniversalTime() const {
    if (kind_ == DateTimeKind::Utc) return *this;
    // The offset depends on the moment being sought; a first guess lands close enough to ask again.
    const DateTime guess = *this - ZoneOffsetAt(*this);
    // Where the offset rises from 1 to 2 hours at 01:00 universal time, local 01:30 first reads an
    // offset of 2 and guesses 23:30; the offset there is 1, which gives the right 00:30.
    return DateTime(ticks_, DateTimeKind::Utc) - ZoneOffsetAt(guess);
}

int DateTime::Year() const {
    return static_cast<int>(CalendarDate(ticks_).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDate(ticks_).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDate(ticks_).day()));
}

std::string DateTime::ToString() const {
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", Year(), Month(), Day(), Hour(), Minute(), Second());
}

}  // namespace Kestrix
