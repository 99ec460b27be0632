/*
 * Converts between Euler degrees and quaternions, and eases a value towards a target.
 */
#include "engine/core/math.h"

Quat FromEuler(Vec3 degrees) {
    const float half = degrees.z * kDegToRad / 2;
    const Quat roll(std::cos(half), 0, 0, std::sin(half));
    // With no turn about x or y the other two factors are identities, so the product would be the
    // roll itself.
    if (degrees.x == 0 && degrees.y == 0) return roll;
    return glm::angleAxis(degrees.y * kDegToRad, Vec3(0, 1, 0)) * glm::angleAxis(degrees.x * kDegToRad, Vec3(1, 0, 0)) *
           roll;
}

Vec3 ToEuler(const Quat& rotation) {
    constexpr float kGimbalLock = 0.99999f;
    const glm::mat3 m = glm::mat3_cast(rotation);
    // Rounding can push the entry just past 1 or -1, where asin gives NaN.
    Vec3 radians(std::asin(std::clamp(-m[2][1], -1.0f, 1.0f)), 0, 0);
    if (std::abs(m[2][1]) < kGimbalLock) {
        radians.y = std::atan2(m[2][0], m[2][2]);
        radians.z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Looking almost straight up or down, y and z turn about the same axis: z stays 0 and y
        // takes the whole turn.
        radians.y = std::atan2(-m[0][2], m[0][0]);
    }
    const Vec3 degrees = radians * kRadToDeg;
    return {WrapDegrees(degrees.x), WrapDegrees(degrees.y), WrapDegrees(degrees.z)};
}

float SmoothDamp(float current, float target, float& rate, float smoothSeconds, float seconds) {
    const float stiffness = 2 / smoothSeconds, decay = std::exp(-stiffness * seconds), offset = current - target;
    // `drift` uses the old `rate`, so it must be worked out before the next line overwrites that.
    const float drift = (rate + stiffness * offset) * seconds;
    rate = (rate - stiffness * drift) * decay;
    return target + (offset + drift) * decay;
}
