/*
 * Turns observable values into text, with words for bools and UTF-8 for characters.
 */
#include "foundation/observable/value_rules.h"

#include <fmt/format.h>

namespace Kestrix::ObservableType::ValueRules {

std::string ToText(bool value) {
    return value ? "True" : "False";
}

// The value's size decides between one, two and three bytes, the later ones holding six bits each:
// 0x20AC gives E2 82 AC.
std::string ToText(char16_t value) {
    const auto tail = [value](int shift) { return static_cast<char>(0x80 | (value >> shift & 0x3F)); };
    if (value < 0x80) return {static_cast<char>(value)};
    if (value < 0x800) return {static_cast<char>(0xC0 | value >> 6), tail(0)};
    return {static_cast<char>(0xE0 | value >> 12), tail(6), tail(0)};
}

std::string ToText(float value) {
    return fmt::to_string(value);
}

std::string ToText(double value) {
    return fmt::to_string(value);
}

std::string ToText(const Decimal& value) {
    return value.ToString();
}

}  // namespace Kestrix::ObservableType::ValueRules
