/*
 * Small vector helpers that return a changed copy and leave the argument alone, and factories for
 * binary formatters that handle vectors. The two factories share a name and are told apart only by
 * namespace; each adds just the surrogate for its own vector size.
 */
#pragma once

#include "engine/core/math.h"
#include "foundation/format/number_extensions.h"
#include "foundation/serialization/binary_formatter.h"

namespace Kestrix {

namespace Vector3Extensions {

inline Vec3 NewSetX(Vec3 vector, float value) {
    return {value, vector.y, vector.z};
}
inline Vec3 NewSetY(Vec3 vector, float value) {
    return {vector.x, value, vector.z};
}
inline Vec3 NewSetZ(Vec3 vector, float value) {
    return {vector.x, vector.y, value};
}
inline Vec3 NewAddX(Vec3 vector, float value) {
    return {vector.x + value, vector.y, vector.z};
}
inline Vec3 NewAddY(Vec3 vector, float value) {
    return {vector.x, vector.y + value, vector.z};
}
inline Vec3 NewAddZ(Vec3 vector, float value) {
    return {vector.x, vector.y, vector.z + value};
}

/// Each angle within -180 to 180 degrees.
inline Vec3 MakeMinAngle(Vec3 angles) {
    using FloatExtensions::MakeMinAngle;
    // The using declaration makes the name mean the float version here, not this function again:
    // (270, -190, 0) becomes (-90, 170, 0).
    return {MakeMinAngle(angles.x), MakeMinAngle(angles.y), MakeMinAngle(angles.z)};
}

inline void AddVector3Surrogate(SurrogateSelector* selector) {
    // A null selector is passed over, so callers need not check for one.
    if (selector) selector->Add(Vector3SerializationSurrogate());
}

/// A formatter that knows 3D vectors only.
inline BinaryFormatter CreateBinaryFormatter() {
    BinaryFormatter formatter;
    AddVector3Surrogate(&formatter.surrogateSelector);
    return formatter;
}

}  // namespace Vector3Extensions

namespace Vector2Extensions {

inline void AddVector2Surrogate(SurrogateSelector* selector) {
    if (selector) selector->Add(Vector2SerializationSurrogate());
}

/// A formatter that knows 2D vectors only.
inline BinaryFormatter CreateBinaryFormatter() {
    BinaryFormatter formatter;
    AddVector2Surrogate(&formatter.surrogateSelector);
    return formatter;
}

}  // namespace Vector2Extensions

}  // namespace Kestrix
