#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/format/text_format.h"
#include "foundation/time/time_format.h"

namespace Kestrix {

namespace DoubleExtensions {

/// Rounded to a whole number, as in "1,235".
std::string ToStringWithComma(double value);
/// Shortened by the format, or just with separators when there is none.
std::string ToStringTextShort(double value, const TextFormat* argTextFormat = nullptr);
/// The same, put in the place of "{0}" in `argFixFormat`.
std::string ToStringTextShort(double value, const TextFormat* argTextFormat, std::string_view argFixFormat);

/// From 0 at `dMin` to 1 at `dMax`; 0 for an empty range.
float GetProgress(double dCurrent, double dMin, double dMax);
int RemainSecondsToInt(double value);

}  // namespace DoubleExtensions

namespace FloatExtensions {

using DoubleExtensions::ToStringTextShort;
using DoubleExtensions::ToStringWithComma;

/// From 0 at `fMin` to 1 at `fMax`; 1 for an empty range.
float GetProgress(float fCurrent, float fMin, float fMax);
/// The same direction within -180 to 180 degrees; a half turn keeps its sign.
float MakeMinAngle(float value);

/// Rounded up, and never negative.
int RemainSecondsToInt(float value);
std::string RemainSecondsToText(float value, const TimeFormat& format = TimeFormat::Default);
std::string ToText(int iDays, int iHours, int iMinutes, float fSeconds, const TimeFormat& format = TimeFormat::Default);

}  // namespace FloatExtensions

namespace LongExtensions {

// Korean counts in groups of four digits.
constexpr int UNIT_10000 = 10'000;
constexpr int AMOUNT_0_OF_10000 = 4;
constexpr std::string_view TEXT_1 = "";
constexpr std::string_view TEXT_4_ZERO = "만";
constexpr std::string_view TEXT_8_ZERO = "억";
constexpr std::string_view TEXT_12_ZERO = "조";
constexpr std::string_view TEXT_16_ZERO = "경";
constexpr std::string_view TEXT_20_ZERO = "해";
constexpr std::string_view TEXT_UNITS[] = {TEXT_1, TEXT_4_ZERO, TEXT_8_ZERO, TEXT_12_ZERO, TEXT_16_ZERO, TEXT_20_ZERO};
constexpr std::int64_t UNIT_5 = UNIT_10000;
constexpr std::int64_t UNIT_9 = UNIT_5 * UNIT_10000;
constexpr std::int64_t UNIT_13 = UNIT_9 * UNIT_10000;
constexpr std::int64_t UNIT_17 = UNIT_13 * UNIT_10000;

using DoubleExtensions::ToStringTextShort;

std::string ToStringWithComma(std::int64_t value);
/// Every group with its unit: "1억2345만6789".
std::string ToStringKorean(std::int64_t value);
/// Only the largest unit, with `iPrecision` decimals: "1.2억".
std::string ToStringKoreanShort(std::int64_t value, bool bCeil, int iPrecision);
std::string FromSecondsToText(std::int64_t seconds, const TimeFormat& format = TimeFormat::Default);

int Digits(std::int64_t n);
/// Stops at the type's limits.
std::int64_t SafeAdd(std::int64_t a, std::int64_t b);
/// Like `SafeAdd`, but spending stops at zero.
std::int64_t SafeMoneyAdd(std::int64_t a, std::int64_t b);

}  // namespace LongExtensions

namespace IntExtensions {

using DoubleExtensions::ToStringTextShort;
using LongExtensions::Digits;
using LongExtensions::FromSecondsToText;
using LongExtensions::ToStringKorean;
using LongExtensions::ToStringWithComma;

std::string RemainSecondsToString(int seconds, const TimeFormat& format = TimeFormat::Default);

constexpr bool IsEven(int iValue) {
    return (iValue & 1) == 0;
}

/// Stops at the type's limits.
int SafeAdd(int a, int b);
float GetProgress(int iCurrent, int iMin, int iMax);

/// These four stop at the limits of 64 bits.
std::int64_t nPr(int n, int r);
std::int64_t nCr(int n, int r);
std::int64_t Factorial(int i);
std::int64_t FactorialDivision(int topFactorial, int divisorFactorial);

/// The chance that `argPickCount` draws from a deck bring exactly `argNeedCount` of its `argWantCount` wanted cards.
float GetProbability(int argWantCount, int argNeedCount, int argDeckCount, int argPickCount);

}  // namespace IntExtensions

}  // namespace Kestrix
