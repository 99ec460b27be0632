/*
 * Turns content text into numbers, strings, vectors, rectangles and colours. Single numbers go
 * through `ParseNumber`, which insists that the whole text is one number. Vectors, rectangles and
 * decimal colours go through `ParseNumbers`, and the caller judges the count it answers. The Vec4
 * overload reads straight into its result, so a failure can leave that partly overwritten; the
 * other overloads built on `ParseNumbers` read into a local first.
 */
#include "engine/core/parse.h"

#include <charconv>

namespace {

// `base` is either absent or a single radix, so the same code serves floating-point types, for
// which from_chars takes no radix.
template <class Number, class... Base>
bool ParseNumber(std::string_view text, Number& value, Base... base) {
    text = Trim(text);
    // from_chars accepts a minus sign but no plus.
    if (text.starts_with('+')) text.remove_prefix(1);
    Number read{};
    const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), read, base...);
    // Stopping short of the end is a failure too: "12px" is refused and `value` keeps what it had.
    if (fault != std::errc() || end != text.data() + text.size()) return false;
    value = read;
    return true;
}

/// Reads up to four numbers over the start of `numbers` and answers how many; 0 if the text is anything else.
int ParseNumbers(std::string_view text, Vec4& numbers) {
    int count = 0;
    for (std::string_view item : Split(text, ", ")) {
        // The count is tested first, so a fifth item is refused before it could index past the
        // vector.
        if (count == 4 || !ParseNumber(item, numbers[count++])) return 0;
    }
    return count;
}

}  // namespace

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n";
    const size_t first = text.find_first_not_of(kSpace);
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> pieces;
    for (size_t start = 0; start < text.size();) {
        // With no separator left, `npos` becomes the text's size and the last piece runs to the
        // end.
        const size_t end = std::min(text.find_first_of(separators, start), text.size());
        if (const auto piece = Trim(text.substr(start, end - start)); !piece.empty()) pieces.push_back(piece);
        start = end + 1;
    }
    return pieces;
}

bool Parse(std::string_view text, bool& value) {
    const bool yes = text == "true" || text == "True" || text == "1";
    if (!yes && text != "false" && text != "False" && text != "0") return false;
    value = yes;
    return true;
}

bool Parse(std::string_view text, int& value) {
    return ParseNumber(text, value);
}
bool Parse(std::string_view text, int64_t& value) {
    return ParseNumber(text, value);
}
bool Parse(std::string_view text, float& value) {
    return ParseNumber(text, value);
}
bool Parse(std::string_view text, double& value) {
    return ParseNumber(text, value);
}

bool Parse(std::string_view text, std::string& value) {
    value = text;
    // The two characters, backslash and n, become one line break; the search goes on from there.
    for (size_t at = 0; (at = value.find("\\n", at)) != value.npos;) value.replace(at, 2, "\n");
    return true;
}

bool Parse(std::string_view text, Vec2& value) {
    Vec4 numbers;
    const int count = ParseNumbers(text, numbers);
    if (count != 1 && count != 2) return false;
    // With "3" the index is 0 and both parts are 3; with "3 4" it is 1 and they are 3 and 4.
    value = {numbers.x, numbers[count - 1]};
    return true;
}

bool Parse(std::string_view text, Vec3& value) {
    // Starts from the old value, so (1, 2, 7) read from "5 6" becomes (5, 6, 7).
    Vec4 numbers(value, 0);
    const int count = ParseNumbers(text, numbers);
    if (count != 2 && count != 3) return false;
    value = numbers;
    return true;
}

bool Parse(std::string_view text, Vec4& value) {
    return ParseNumbers(text, value) == 4;
}

bool Parse(std::string_view text, Rect& value) {
    Vec4 numbers;
    if (!Parse(text, numbers)) return false;
    value = {numbers.x, numbers.y, numbers.z, numbers.w};
    return true;
}

bool Parse(std::string_view text, Color& value) {
    // Alpha starts at 1 and stays so when only three channels are given.
    Vec4 channels(1);
    if (text.starts_with('#')) {
        text.remove_prefix(1);
        if (text.size() != 3 && text.size() != 6 && text.size() != 8) return false;
        const size_t digits = text.size() == 3 ? 1 : 2;
        for (int i = 0; i * digits < text.size(); ++i) {
            unsigned level = 0;
            if (!ParseNumber(text.substr(i * digits, digits), level, 16)) return false;
            // One digit spans 0 to 15, two span 0 to 255, so "f" and "ff" are both full: "#f80"
            // gives 1, 8/15 and 0.
            channels[i] = level / (digits == 1 ? 15.0f : 255.0f);
        }
    } else if (ParseNumbers(text, channels) < 3) {
        return false;
    }
    value = {channels.r, channels.g, channels.b, channels.a};
    return true;
}
