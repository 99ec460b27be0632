#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

constexpr float kPi = 3.14159265f;
constexpr float kDegToRad = kPi / 180;
constexpr float kRadToDeg = 180 / kPi;

/// Straight (not premultiplied) colour; white unless said otherwise.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color Grey(float level, float alpha = 1) { return {level, level, level, alpha}; }
    static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
        return {(rgb >> 16 & 255) / 255.0f, (rgb >> 8 & 255) / 255.0f, (rgb & 255) / 255.0f, alpha};
    }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    bool operator==(const Color&) const = default;
};

/// An upright rectangle, from its least corner.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    static Rect Around(Vec2 centre, Vec2 size) {
        return {centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y};
    }
    static Rect Between(Vec2 least, Vec2 most) { return {least.x, least.y, most.x - least.x, most.y - least.y}; }
    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    bool Overlaps(const Rect& o) const {
        return x < o.x + o.width && o.x < x + width && y < o.y + o.height && o.y < y + height;
    }
    bool operator==(const Rect&) const = default;
};

inline float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// `t` is held to 0..1.
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * Clamp01(t);
}

/// Halves go to the even neighbour, as everywhere in the game's rules.
inline int RoundToInt(float value) {
    return static_cast<int>(std::lrint(value));
}

/// Brings an angle into [0, 360).
inline float WrapDegrees(float degrees) {
    const float wrapped = degrees - 360 * std::floor(degrees / 360);
    return wrapped < 360 ? wrapped : 0;
}

/// Euler angles are in degrees and turn about z, then x, then y.
Quat FromEuler(Vec3 degrees);
/// Each angle is in [0, 360).
Vec3 ToEuler(const Quat& rotation);

/// One step of a critically damped approach that takes about `smoothSeconds`. `rate` carries over between steps.
float SmoothDamp(float current, float target, float& rate, float smoothSeconds, float seconds);
