/*
 * Writes numbers as text by pattern or with thousands separators, and reads them back. Both ways
 * of writing a floating-point number go through Round, which hands over plain digit strings, so
 * the code after it only places characters and does no arithmetic. Non-finite values have to be
 * turned away before Round, which expects digits. Integers skip it and go straight to Group.
 */
#include "foundation/format/number_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/core/parse.h"

namespace Kestrix::NumberFormat {
namespace {

/// A rounded number. `whole` has no leading zeros, so it is empty below one.
struct DecimalDigits {
    bool negative = false;
    std::string whole;
    std::string fraction;
};

/// Rounds the shortest text of the value, not its binary form, in which 0.35 is a little less than 0.35.
template <class T>
DecimalDigits Round(T value, std::size_t decimals) {
    char buffer[400];  // The longest double takes 326 characters without an exponent.
    // Without a precision, to_chars gives the shortest digits that read back as the same value of
    // type T.
    const std::string_view text(buffer,
                                std::to_chars(buffer, std::end(buffer), std::abs(value), std::chars_format::fixed).ptr);
    const std::size_t point = std::min(text.find('.'), text.size());

    // The leading zero takes the carry out of a run of nines.
    std::string digits = "0";
    digits.append(text.substr(0, point)).append(text.substr(std::min(point + 1, text.size())));
    // Counts the extra leading zero, the whole digits and the decimals wanted. For 9.96 with one
    // decimal, "0996" is cut to "099", and the dropped 6 carries it to "100": whole "10", fraction
    // "0".
    const std::size_t kept = 1 + point + decimals;
    // The first dropped digit alone decides, and as the sign was taken off before, halves move
    // away from zero.
    bool carry = digits.size() > kept && digits[kept] >= '5';
    digits.resize(kept, '0');
    for (auto digit = digits.rbegin(); carry; ++digit) {
        carry = *digit == '9';
        *digit = carry ? '0' : static_cast<char>(*digit + 1);
    }

    const std::size_t firstNonZero = digits.find_first_not_of('0');
    // With nothing but zeros left, `start` stops at the fraction and `whole` is empty. Such a
    // number also loses its sign, so -0.04 to one decimal is not negative.
    const std::size_t start = std::min(firstNonZero, 1 + point);
    return {value < 0 && firstNonZero != std::string::npos, digits.substr(start, 1 + point - start),
            digits.substr(1 + point)};
}

std::string NonFinite(double value) {
    if (std::isnan(value)) return "NaN";
    return value < 0 ? "-Infinity" : "Infinity";
}

bool IsPlaceholder(char c) {
    return c == '0' || c == '#';
}

/// Fills the placeholders from the right; the leftmost takes all the digits that remain.
std::string FillWhole(std::string digits, std::string_view pattern) {
    const std::size_t firstPlaceholder = pattern.find_first_of("0#");
    const std::size_t firstForced = pattern.find('0');
    std::string text;
    for (std::size_t i = pattern.size(); i-- > 0;) {
        if (!IsPlaceholder(pattern[i])) {
            text.insert(0, 1, pattern[i]);
        } else if (digits.empty()) {
            // Everything to the right of the first "0" is written, even a "#": 5 in "0#" gives
            // "05". Without any "0", `firstForced` is npos and no zeros are added.
            if (i >= firstForced) text.insert(0, 1, '0');
        } else {
            const std::size_t from = i == firstPlaceholder ? 0 : digits.size() - 1;
            text.insert(0, digits, from);
            digits.resize(from);
        }
    }
    // Digits are left only if the pattern has no placeholder before the point, as in ".00";
    // otherwise this adds nothing.
    return text + digits;
}

std::string FillFraction(std::string_view digits, std::string_view pattern) {
    const std::string_view forcedPart = pattern.substr(0, pattern.rfind('0') + 1);
    const auto forced = static_cast<std::size_t>(std::ranges::count_if(forcedPart, IsPlaceholder));
    // Drops trailing zeros, but not those up to the last "0" of the pattern. If all are zeros,
    // npos + 1 wraps to 0 and `forced` alone counts.
    digits = digits.substr(0, std::max(forced, digits.find_last_not_of('0') + 1));

    // The point goes away with the last digit, so 3 in "0.# s" is "3 s".
    std::string text = digits.empty() ? "" : ".";
    for (const char c : pattern) {
        if (!IsPlaceholder(c)) {
            text += c;
        } else if (!digits.empty()) {
            text += digits.front();
            digits.remove_prefix(1);
        }
    }
    return text;
}

template <class T>
std::string Fill(T value, std::string_view pattern) {
    if (!std::isfinite(value)) return NonFinite(value);
    const std::size_t point = std::min(pattern.find('.'), pattern.size());
    const std::string_view fractionPattern = pattern.substr(std::min(point + 1, pattern.size()));
    // Rounds to as many decimals as there are placeholders, so FillFraction has a digit for each
    // one.
    const DecimalDigits number = Round(value, std::ranges::count_if(fractionPattern, IsPlaceholder));
    return (number.negative ? "-" : "") + FillWhole(number.whole, pattern.substr(0, point)) +
           FillFraction(number.fraction, fractionPattern);
}

std::string Group(bool negative, std::string whole) {
    constexpr std::size_t kGroupSize = 3;
    // Going from the right keeps the positions still to come valid: "1234567", "1234,567",
    // "1,234,567". The sign stays out of the count, or -123 would get a comma after it.
    for (std::size_t end = whole.size(); end > kGroupSize; end -= kGroupSize) whole.insert(end - kGroupSize, 1, ',');
    return negative ? "-" + whole : whole;
}

}  // namespace

std::string Pattern(double value, std::string_view pattern) {
    return Fill(value, pattern);
}

std::string Pattern(float value, std::string_view pattern) {
    // Stays a float on purpose of its digits: 0.35f widened to double is 0.34999999..., which
    // would round to 0.3 instead of 0.4.
    return Fill(value, pattern);
}

std::string Grouped(double value, int decimals) {
    if (!std::isfinite(value)) return NonFinite(value);
    const DecimalDigits number = Round(value, std::max(decimals, 0));
    const std::string whole = Group(number.negative, number.whole.empty() ? "0" : number.whole);
    return decimals > 0 ? whole + "." + number.fraction : whole;
}

std::string Grouped(std::int64_t value) {
    // The sign is cut from the text rather than the value negated, as the smallest 64-bit number
    // has no positive counterpart.
    return Group(value < 0, std::to_string(value).substr(value < 0 ? 1 : 0));
}

template <class T>
std::optional<T> Parse(std::string_view text) {
    text = Trim(text);
    // from_chars takes a minus but no plus. "+-5" keeps its plus and so fails below.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    T value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // The whole text must be used up, so "12a" and "1,234" are refused; the last check refuses
    // "inf" and "nan", which from_chars accepts.
    if (error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

// The template's body is in this file, so another type needs its own line here before other files
// can link to it.
template std::optional<int> Parse(std::string_view);
template std::optional<std::int64_t> Parse(std::string_view);
template std::optional<float> Parse(std::string_view);
template std::optional<double> Parse(std::string_view);

}  // namespace Kestrix::NumberFormat
