/*
 * Turns numbers and durations into display text, measures progress, and does integer arithmetic
 * that stops at the type's limits instead of wrapping. The integer sums and products are worked
 * out in 128 bits and brought back through Saturate. Durations of every type end up in the float
 * version of RemainSecondsToText, which splits them into days, hours, minutes and seconds before
 * the TimeFormat writes them.
 */
#include "foundation/format/number_extensions.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "foundation/format/number_format.h"
#include "foundation/time/constants.h"

namespace Kestrix {
namespace {

using Wide = __int128;

// Clamping happens before the cast, which would otherwise drop the high bits: 3,000,000,000 as an
// int gives 2,147,483,647.
template <class T>
T Saturate(Wide value) {
    return static_cast<T>(std::clamp<Wide>(value, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
}

bool FitsInLong(Wide value) {
    return value == Saturate<std::int64_t>(value);
}

/// The product of the whole numbers above `bottom` up to `top`.
std::int64_t Product(std::int64_t top, std::int64_t bottom) {
    // The run from `top` down to just above `bottom` then includes zero, as for nPr(3, 5), whose
    // factors are 3, 2, 1, 0 and -1.
    if (bottom < 0 && top >= 0) return 0;
    Wide product = 1;
    // A product that still fits in 64 bits can take one more 64-bit factor without overflowing
    // 128, so checking before each step is enough. An empty run leaves 1.
    for (std::int64_t factor = top; factor > bottom && FitsInLong(product); --factor) product *= factor;
    return Saturate<std::int64_t>(product);
}

// Uses lgamma(n + 1), the logarithm of n!, so it needs 0 <= r <= n.
double LogCombinations(double n, double r) {
    return std::lgamma(n + 1) - std::lgamma(r + 1) - std::lgamma(n - r + 1);
}

/// Truncates a number that is meant to be zero or more; NaN gives zero.
int ToCount(double value) {
    // The upper limit is applied first because casting a double that is too large for an int is
    // undefined.
    return value > 0 ? static_cast<int>(std::min<double>(value, std::numeric_limits<int>::max())) : 0;
}

}  // namespace

std::string DoubleExtensions::ToStringWithComma(double value) {
    return NumberFormat::Grouped(value, 0);
}

std::string DoubleExtensions::ToStringTextShort(double value, const TextFormat* argTextFormat) {
    return argTextFormat ? argTextFormat->ToString(value) : ToStringWithComma(value);
}

std::string DoubleExtensions::ToStringTextShort(double value, const TextFormat* argTextFormat,
                                                std::string_view argFixFormat) {
    return fmt::format(fmt::runtime(argFixFormat), ToStringTextShort(value, argTextFormat));
}

float DoubleExtensions::GetProgress(double dCurrent, double dMin, double dMax) {
    const double range = std::abs(dMax - dMin);
    return range > 0 ? static_cast<float>(std::clamp((dCurrent - dMin) / range, 0.0, 1.0)) : 0;
}

int DoubleExtensions::RemainSecondsToInt(double value) {
    // Narrowing comes before the rounding up, so an excess too small for a float is dropped:
    // 5.00000001 gives 5, not 6.
    return FloatExtensions::RemainSecondsToInt(static_cast<float>(value));
}

float FloatExtensions::GetProgress(float fCurrent, float fMin, float fMax) {
    const float range = std::abs(fMax - fMin);
    return range > 0 ? std::clamp((fCurrent - fMin) / range, 0.0f, 1.0f) : 1;
}

float FloatExtensions::MakeMinAngle(float value) {
    using namespace Constants::Angle;
    // Working on the absolute value and restoring the sign at the end treats both directions
    // alike: 270 becomes -90, -270 becomes 90, and -180 stays -180.
    float angle = std::fmod(std::abs(value), ROUND);
    if (angle > HALF_ROUND) angle -= ROUND;
    return value < 0 ? -angle : angle;
}

int FloatExtensions::RemainSecondsToInt(float value) {
    return ToCount(std::ceil(value));
}

std::string FloatExtensions::RemainSecondsToText(float value, const TimeFormat& format) {
    using namespace Constants::Time;
    // Rounding comes first, or 119.5 seconds would read "01:60".
    float rest = format.ceilSeconds() ? std::ceil(value) : value;
    // Takes the whole units out of `rest` and leaves the remainder for the next smaller unit, so
    // the calls below must go from large to small. 93,784 seconds give 1 day, 2 hours and 3
    // minutes, with 4 seconds left.
    const auto take = [&rest](int unitSeconds) {
        const int count = ToCount(static_cast<double>(rest) / unitSeconds);
        rest = std::fmod(rest, static_cast<float>(unitSeconds));
        return count;
    };
    const int days = take(SECONDS_PER_DAY);
    const int hours = take(SECONDS_PER_HOUR);
    const int minutes = take(SECONDS_PER_MINUTE);
    return ToText(days, hours, minutes, rest, format);
}

std::string FloatExtensions::ToText(int iDays, int iHours, int iMinutes, float fSeconds, const TimeFormat& format) {
    return format.Write(iDays, iHours, iMinutes, fSeconds);
}

std::string LongExtensions::ToStringWithComma(std::int64_t value) {
    return NumberFormat::Grouped(value);
}

std::string LongExtensions::ToStringKorean(std::int64_t value) {
    // Negative numbers leave here too, without units, so the loop below sees only positive ones.
    if (value < UNIT_10000) return std::to_string(value);
    std::string text;
    for (int unit = 0; value > 0; ++unit, value /= UNIT_10000) {
        // Groups are taken from the right and put in front of the text so far; a group of zero is
        // left out with its unit, so 100,000,001 reads "1억1". A 64-bit value has at most five
        // groups, which stays within TEXT_UNITS.
        if (const std::int64_t group = value % UNIT_10000) text = fmt::format("{}{}{}", group, TEXT_UNITS[unit], text);
    }
    return text;
}

std::string LongExtensions::ToStringKoreanShort(std::int64_t value, bool bCeil, int iPrecision) {
    // Largest first, because the loop stops at the first unit that the value reaches.
    constexpr std::pair<std::int64_t, std::string_view> kUnits[] = {
        {UNIT_17, TEXT_16_ZERO}, {UNIT_13, TEXT_12_ZERO}, {UNIT_9, TEXT_8_ZERO}, {UNIT_5, TEXT_4_ZERO}};
    for (const auto& [size, text] : kUnits) {
        if (value < size) continue;
        const float scale = std::pow(10.0f, static_cast<float>(iPrecision));
        // Scaling up lets floor or ceil cut at the wanted decimal: 123,456,789 with one decimal is
        // about 12.3, which gives "1.2억", or "1.3억" with `bCeil`.
        const float scaled = scale * static_cast<float>(value) / static_cast<float>(size);
        return fmt::format("{}{}", (bCeil ? std::ceil(scaled) : std::floor(scaled)) / scale, text);
    }
    return std::to_string(value);
}

std::string LongExtensions::FromSecondsToText(std::int64_t seconds, const TimeFormat& format) {
    // A float holds whole seconds exactly up to 16,777,216, about 194 days; longer times are
    // rounded to the nearest float.
    return FloatExtensions::RemainSecondsToText(static_cast<float>(seconds), format);
}

// Division truncates towards zero, so the sign does not count: -120 has three digits, and 0 has
// one.
int LongExtensions::Digits(std::int64_t n) {
    int digits = 1;
    while (n /= 10) ++digits;
    return digits;
}

std::int64_t LongExtensions::SafeAdd(std::int64_t a, std::int64_t b) {
    return Saturate<std::int64_t>(Wide{a} + b);
}

std::int64_t LongExtensions::SafeMoneyAdd(std::int64_t a, std::int64_t b) {
    const std::int64_t sum = SafeAdd(a, b);
    // Only a negative `b` is stopped at zero: 100 and -150 give 0, while -50 and 20 give -30.
    return b < 0 && sum < 0 ? 0 : sum;
}

std::string IntExtensions::RemainSecondsToString(int seconds, const TimeFormat& format) {
    return FromSecondsToText(seconds, format);
}

int IntExtensions::SafeAdd(int a, int b) {
    return Saturate<int>(Wide{a} + b);
}

float IntExtensions::GetProgress(int iCurrent, int iMin, int iMax) {
    return FloatExtensions::GetProgress(static_cast<float>(iCurrent), static_cast<float>(iMin),
                                        static_cast<float>(iMax));
}

std::int64_t IntExtensions::nPr(int n, int r) {
    // Widened before the subtraction, which could overflow an int when `r` is negative. nPr(5, 2)
    // multiplies 5 and 4.
    return Product(n, std::int64_t{n} - r);
}

std::int64_t IntExtensions::nCr(int n, int r) {
    if (n >= 0 && r > n) return 0;
    // Choosing the smaller side saves steps and keeps the running count from rising above the
    // answer and falling back. Without it, nCr(100, 98) would pass the 64-bit limit midway and
    // saturate, though the answer is 4950.
    if (n >= 0 && r > 0) r = std::min(r, n - r);
    // Each step is itself a count of combinations, so the division is exact and nothing exceeds the answer by much.
    Wide count = 1;
    for (int i = 0; i < r && FitsInLong(count); ++i) count = count * (Wide{n} - i) / (i + 1);
    return Saturate<std::int64_t>(count);
}

std::int64_t IntExtensions::Factorial(int i) {
    // 0 gives 1, the empty product; 20 is the largest argument whose factorial fits, and from 21
    // on the result is the 64-bit maximum.
    return Product(i, 1);
}

std::int64_t IntExtensions::FactorialDivision(int topFactorial, int divisorFactorial) {
    // Only the factors that do not cancel are multiplied, so 5 and 3 give 5 * 4 = 20 and neither
    // factorial has to fit.
    return Product(topFactorial, divisorFactorial);
}

float IntExtensions::GetProbability(int argWantCount, int argNeedCount, int argDeckCount, int argPickCount) {
    if (argNeedCount <= 0) return 1;
    if (argPickCount < argNeedCount || argWantCount < argNeedCount) return 0;
    const double otherCards = static_cast<double>(argDeckCount) - argWantCount;
    const double otherPicks = argPickCount - argNeedCount;
    // The rest of the hand must come from unwanted cards. With 4 wanted cards in a deck of 5,
    // three picks cannot hold just one of them. Together with the checks above, this keeps the
    // arguments of LogCombinations in range.
    if (otherCards < otherPicks) return 0;
    // In logarithms, because the counts outgrow any integer long before the chance gets small.
    return static_cast<float>(std::exp(LogCombinations(argWantCount, argNeedCount) +
                                       LogCombinations(otherCards, otherPicks) -
                                       LogCombinations(argDeckCount, argPickCount)));
}

}  // namespace Kestrix
