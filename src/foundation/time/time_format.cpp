/*
 * Writes a duration as text, from the largest unit shown down to the seconds, with one number
 * pattern per unit. Units above the maximum are multiplied down into the next smaller one until a
 * shown unit takes them in. Zero units are left out unless the minimum unit or the clock rule
 * calls for them.
 */
#include "foundation/time/time_format.h"

#include <algorithm>
#include <cmath>

#include "foundation/format/number_format.h"
#include "foundation/time/constants.h"

namespace Kestrix {

using enum TimeFormat::Unit;

const TimeFormat TimeFormat::Default("0D ", "0:", "00:", "00", DAY, SECOND, true);
const TimeFormat TimeFormat::DefaultHours("0D ", "0:", "00:", "00", HOUR, MINUTE, true);
// With the minimum at `NONE` and no clock pattern, zero units are skipped, so a duration of zero
// gives an empty text.
const TimeFormat TimeFormat::KoreanFullText("0일", " 0시간", " 0분", " 0초", FULL, NONE, true);
const TimeFormat TimeFormat::KoreanFullTextMilli("0일", "0시간", "0분", "0.#초", FULL, NONE, false);
const TimeFormat TimeFormat::KoreanDay("0일", "0:", "00:", "00", DAY, SECOND, true);
const TimeFormat TimeFormat::KoreanDayMin("0일", "0:", "00:", "00", DAY, MINUTE, true);
const TimeFormat TimeFormat::EnglishFullText("0d", " 0h", " 0m", " 0s", FULL, NONE, true);
const TimeFormat TimeFormat::EnglishFullTextMilli("0d", " 0h", " 0m", " 0.#s", FULL, NONE, false);

TimeFormat::TimeFormat(std::string days, std::string hours, std::string minutes, std::string seconds, Unit unitMax,
                       Unit unitMin, bool ceilSeconds)
    : m_szDays(std::move(days)),
      m_szHours(std::move(hours)),
      m_szMinutes(std::move(minutes)),
      m_szSeconds(std::move(seconds)),
      m_unitMax(unitMax),
      m_unitMin(std::min(unitMin, unitMax)),
      m_bCeilSeconds(ceilSeconds) {}

std::string TimeFormat::Write(int dayCount, int hourCount, int minuteCount, float secondCount) const {
    using namespace Constants::Time;
    const bool isClock = m_szMinutes.ends_with(':');
    std::string text;
    const auto append = [&](Unit unit, auto amount, const std::string& pattern) {
        // With `Default`, 5 minutes alone start at the minutes, but 1 hour and 0 minutes still
        // writes the minutes, since the hour is already there.
        if (amount > 0) {
            text += NumberFormat::Pattern(amount, pattern);
        } else if (unit <= m_unitMin || (isClock && !text.empty())) {
            text += NumberFormat::Pattern(0.0, pattern);
        }
    };

    const struct {
        Unit unit;
        int count;
        const std::string& pattern;
        int inNextUnit;
    } wholeUnits[] = {
        {DAY, dayCount, m_szDays, HOURS_PER_DAY},
        {HOUR, hourCount, m_szHours, MINUTES_PER_HOUR},
        {MINUTE, minuteCount, m_szMinutes, SECONDS_PER_MINUTE},
    };
    double carry = 0;
    for (const auto& [unit, count, pattern, inNextUnit] : wholeUnits) {
        // A negative part counts as zero.
        const double amount = std::max(count + carry, 0.0);
        // Under `DefaultHours`, 2 days and 3 hours carry 48 and write 51 hours.
        carry = unit > m_unitMax ? amount * inNextUnit : 0;
        if (unit <= m_unitMax) append(unit, amount, pattern);
    }

    if (m_unitMax == SECOND) secondCount += static_cast<float>(carry);
    // Rounding up keeps a countdown at 1 until nothing is left: 0.2 becomes 1.
    append(SECOND, m_bCeilSeconds ? std::ceil(secondCount) : secondCount, m_szSeconds);
    return text;
}

}  // namespace Kestrix
