#include "foundation/serialization/serial_type.h"

#include "foundation/serialization/surrogates.h"

namespace Kestrix {

FieldList FieldList::Of(SerialValue object) {
    FieldList fields;
    switch (object.type->kind) {
        case SerialType::Kind::Vector2:
            Vector2SerializationSurrogate::ListFields(object.As<glm::vec2>(), fields);
            break;
        case SerialType::Kind::Vector3:
            Vector3SerializationSurrogate::ListFields(object.As<glm::vec3>(), fields);
            break;
        case SerialType::Kind::Class: object.type->listFields(object.address, fields); break;
        default: break;
    }
    return fields;
}

}  // namespace Kestrix
