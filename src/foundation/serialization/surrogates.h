#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "foundation/serialization/serial_type.h"

namespace Kestrix {

/// Stores a 2D vector, which has no field list of its own, as plain float members.
struct Vector2SerializationSurrogate {
    static void ListFields(glm::vec2& vector, FieldList& fields) { fields.Add("x", vector.x).Add("y", vector.y); }
};

/// Stores a 3D vector, which has no field list of its own, as plain float members.
struct Vector3SerializationSurrogate {
    static void ListFields(glm::vec3& vector, FieldList& fields) {
        fields.Add("x", vector.x).Add("y", vector.y).Add("z", vector.z);
    }
};

/// The surrogates that a formatter may use. It can neither write nor read a vector whose surrogate it lacks.
class SurrogateSelector {
public:
    void Add(Vector2SerializationSurrogate) { vector2_ = true; }
    void Add(Vector3SerializationSurrogate) { vector3_ = true; }

    /// False for a type that needs a surrogate which was not added.
    bool Covers(const SerialType& type) const {
        if (type.kind == SerialType::Kind::Vector2) return vector2_;
        if (type.kind == SerialType::Kind::Vector3) return vector3_;
        return true;
    }

private:
    bool vector2_ = false;
    bool vector3_ = false;
};

}  // namespace Kestrix
