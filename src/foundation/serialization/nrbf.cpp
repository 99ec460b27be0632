/*
 * Maps serial types to the names and sizes used in the stream. `SizeOf` and `NameOf` look
 * primitives up in one table, so a primitive that is not in it is refused with the same error by
 * both.
 */
#include "foundation/serialization/nrbf.h"

#include <fmt/format.h>

#include "foundation/serialization/binary_formatter.h"

namespace Kestrix::Nrbf {
namespace {

struct PrimitiveInfo {
    Primitive primitive;
    std::size_t size;
    const char* name;
};

constexpr PrimitiveInfo kPrimitives[] = {
    {Primitive::Int32, 4, "Int32"},   {Primitive::Boolean, 1, "Boolean"}, {Primitive::Byte, 1, "Byte"},
    {Primitive::Double, 8, "Double"}, {Primitive::Int16, 2, "Int16"},     {Primitive::Int64, 8, "Int64"},
    {Primitive::SByte, 1, "SByte"},   {Primitive::Single, 4, "Single"},   {Primitive::UInt16, 2, "UInt16"},
    {Primitive::UInt32, 4, "UInt32"}, {Primitive::UInt64, 8, "UInt64"},
};

const PrimitiveInfo& InfoOf(Primitive primitive) {
    for (const PrimitiveInfo& info : kPrimitives) {
        if (info.primitive == primitive) return info;
    }
    // Codes read from a stream arrive here unchecked through `SizeOf`, so this is where an unknown
    // one is caught.
    throw SerializationError(fmt::format("unsupported primitive type {}", static_cast<int>(primitive)));
}

}  // namespace

std::size_t SizeOf(Primitive primitive) {
    return InfoOf(primitive).size;
}

std::string NameOf(const SerialType& type) {
    using Kind = SerialType::Kind;
    switch (type.kind) {
        case Kind::Primitive:
        // An enumeration goes by its underlying primitive, so one kept as Int32 is named "Int32".
        case Kind::Enum: return InfoOf(type.primitive).name;
        case Kind::String: return "String";
        case Kind::Vector2: return "Vector2";
        case Kind::Vector3: return "Vector3";
        case Kind::Nullable: return NameOf(type.element());
        // Int32 keys with String elements give "Dictionary.Int32.String"; a dictionary as element
        // nests its own name in the same way.
        case Kind::Dictionary: return fmt::format("Dictionary.{}.{}", NameOf(type.key()), NameOf(type.element()));
        case Kind::Class: break;
    }
    return std::string(type.name);
}

const SerialType& Underlying(const SerialType& type) {
    // Recurses, so a nullable inside a nullable is unwrapped too.
    return type.kind == SerialType::Kind::Nullable ? Underlying(type.element()) : type;
}

}  // namespace Kestrix::Nrbf
