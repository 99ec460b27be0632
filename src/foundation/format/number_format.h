#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// Numbers to text and back, the same in every locale: "," groups thousands and "." is the decimal point.
/// Halves round away from zero, as people expect of a number on screen.
namespace Kestrix::NumberFormat {

/// In `pattern`, "0" is a digit that is always written, "#" one that is written only when it matters, "." the
/// decimal point, and anything else stands for itself: "00:" writes 5 as "05:", "0.# s" writes 3.25 as "3.3 s".
std::string Pattern(double value, std::string_view pattern);
std::string Pattern(float value, std::string_view pattern);

/// As in "1,234.50".
std::string Grouped(double value, int decimals);
std::string Grouped(std::int64_t value);

/// A decimal number with an optional sign and white space around it; empty if the text is anything else or the
/// number does not fit. For `int`, `std::int64_t`, `float` and `double`.
template <class T>
std::optional<T> Parse(std::string_view text);

}  // namespace Kestrix::NumberFormat
