#pragma once

#include <limits>

#include "engine/core/math.h"

namespace Kestrix {

/// The shape of a jump; gravity is whatever lands it in time.
class JumpData {
public:
    JumpData() = default;
    JumpData(float power, float duration) : m_fPower(power), m_fDuration(duration) {}

    template <class Schema>
    void Describe(Schema& schema) {
        schema.Field("m_fPower", m_fPower);
        schema.Field("m_fDuration", m_fDuration);
    }

    /// The upward speed at take-off, in units a second.
    float power() const { return m_fPower; }
    /// Seconds in the air.
    float duration() const { return m_fDuration; }

private:
    float m_fPower = 0;
    float m_fDuration = 0;
};

/// Uniform and uniformly accelerated motion: t is a time, v a starting speed, a an acceleration and d a distance.
namespace UtilPhysics {

constexpr float GetDistance(float t, float v) {
    return t * v;
}

constexpr float GetSpeed(float t, float d) {
    return t == 0 ? std::numeric_limits<float>::infinity() : d / t;
}

constexpr float GetTime(float d, float v) {
    return v == 0 ? std::numeric_limits<float>::infinity() : d / v;
}

constexpr float GetAccelDistance(float t, float a, float v) {
    return v * t + t * (t * (a / 2));
}

constexpr float GetAccelSpeed(float t, float a, float d) {
    return (d - a * t * t / 2) / t;
}

constexpr float GetAccel(float v, float t, float d) {
    return 2 * (d - v * t) / (t * t);
}

inline Vec2 GetThrowPosition(float t, Vec2 a, Vec2 v) {
    return {GetAccelDistance(t, a.x, v.x), GetAccelDistance(t, a.y, v.y)};
}

inline Vec2 GetThrowPosition(float t, float gravity, Vec2 v) {
    return GetThrowPosition(t, Vec2(0, gravity), v);
}

/// The launch speed, and the gravity, with which a throw that rises at `power` covers `d` in `t`.
inline Vec2 GetThrowSpeed(float t, float power, Vec2 d, float& gravity) {
    gravity = GetAccel(power, t, d.y);
    return {GetSpeed(t, d.x), power};
}

inline Vec2 GetThrowSpeed(const JumpData& jump, Vec2 d, float& gravity) {
    return GetThrowSpeed(jump.duration(), jump.power(), d, gravity);
}

}  // namespace UtilPhysics

}  // namespace Kestrix
