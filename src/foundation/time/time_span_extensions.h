/*
 * Joins `TimeSpan` to `TimeFormat` by splitting a duration into its clock parts, and counts whole
 * seconds.
 */
#pragma once

#include "foundation/time/time_format.h"
#include "foundation/time/time_span.h"

namespace Kestrix::TimeSpanExtensions {

/// Fractions of a second are dropped.
inline std::string ToText(TimeSpan span, const TimeFormat& format = TimeFormat::Default) {
    return format.Write(span.Days(), span.Hours(), span.Minutes(), static_cast<float>(span.Seconds()));
}

inline std::string ToKoreanText(TimeSpan span) {
    return ToText(span, TimeFormat::KoreanFullText);
}

// Cuts toward zero, so -1.5 seconds give -1; integer division avoids the rounding of a double.
constexpr std::int64_t TotalSecondsLong(TimeSpan span) {
    return span.Ticks() / TimeSpan::kTicksPerSecond;
}

}  // namespace Kestrix::TimeSpanExtensions
