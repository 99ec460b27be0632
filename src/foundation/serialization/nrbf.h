#pragma once

#include <bit>
#include <cstdint>
#include <string>

#include "foundation/serialization/serial_type.h"

/// What the [MS-NRBF] reader and writer agree on. Private to this folder.
namespace Kestrix::Nrbf {

static_assert(std::endian::native == std::endian::little, "Numbers are copied to and from the stream as they are");

enum class Record : std::uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySingleObject = 16,
};

enum class BinaryType : std::uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

constexpr std::int32_t kMajorVersion = 1;
constexpr std::int32_t kMinorVersion = 0;

/// How deep objects may nest. Saved records go five deep.
constexpr int kMaxDepth = 64;

/// A dictionary is a class with this one member: an array of key, value, key, value and so on.
constexpr std::string_view kEntriesMember = "Entries";
/// A number or an enumeration that stands alone, as a stream's root, is a class with this one member.
constexpr std::string_view kBoxedMember = "Value";

/// Bytes in the stream. Throws `SerializationError` for a code that is not a `Primitive`.
std::size_t SizeOf(Primitive primitive);

/// The class name under which a value of this type is stored.
std::string NameOf(const SerialType& type);

/// The type itself, or what it points to if it is nullable.
const SerialType& Underlying(const SerialType& type);

/// Numbers and enumerations, which are stored as bare primitives.
inline bool IsScalar(const SerialType& type) {
    return type.kind == SerialType::Kind::Primitive || type.kind == SerialType::Kind::Enum;
}

}  // namespace Kestrix::Nrbf
