#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

// How values are written in content. Each `Parse` answers false if the text is not of that form. An overload for a
// type of your own, declared beside the type, makes it usable as a template field.

std::string_view Trim(std::string_view text);
/// The trimmed, non-empty pieces between any of the separators.
std::vector<std::string_view> Split(std::string_view text, std::string_view separators);

bool Parse(std::string_view text, bool& value);
bool Parse(std::string_view text, int& value);
bool Parse(std::string_view text, int64_t& value);
bool Parse(std::string_view text, float& value);
bool Parse(std::string_view text, double& value);
/// As it stands, except that `\n` is a line break.
bool Parse(std::string_view text, std::string& value);
/// "x y", or one number for both.
bool Parse(std::string_view text, Vec2& value);
/// "x y z", or "x y", which leaves z as it is.
bool Parse(std::string_view text, Vec3& value);
bool Parse(std::string_view text, Vec4& value);
/// "x y width height".
bool Parse(std::string_view text, Rect& value);
/// "#rgb", "#rrggbb" or "#rrggbbaa"; or "r g b" or "r g b a" from 0 to 1.
bool Parse(std::string_view text, Color& value);

/// Items are separated by commas; plain numbers also by spaces.
template <class T>
bool Parse(std::string_view text, std::vector<T>& values) {
    values.clear();
    for (std::string_view item : Split(text, std::is_arithmetic_v<T> ? ", " : ",")) {
        T value{};
        if (!Parse(item, value)) return false;
        values.push_back(std::move(value));
    }
    return true;
}
