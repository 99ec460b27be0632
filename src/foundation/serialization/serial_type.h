#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <glm/fwd.hpp>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Kestrix {

class FieldList;
struct SerialType;

/// A value of any serializable type, as the readers and writers see it.
struct SerialValue {
    const SerialType* type = nullptr;
    void* address = nullptr;

    template <class T>
    T& As() const {
        return *static_cast<T*>(address);
    }
};

/// The primitives that can be stored, numbered as in [MS-NRBF].
enum class Primitive : std::uint8_t {
    Boolean = 1,
    Byte = 2,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
};

/// How to take a C++ type apart and put it together again. The formats work from this table alone, so a
/// serializable class costs its users no more template code than its list of fields.
struct SerialType {
    enum class Kind { Primitive, String, Enum, Vector2, Vector3, Class, Nullable, Dictionary };
    using EntryVisitor = std::function<void(SerialValue key, SerialValue value)>;
    using ValueVisitor = std::function<void(SerialValue)>;

    Kind kind = Kind::Primitive;
    Primitive primitive = Primitive::Int32;  ///< Of a primitive, or what an enumeration is held in.
    std::string_view name;                   ///< Of a class.

    void (*listFields)(void* object, FieldList& fields) = nullptr;

    /// What a nullable points to or a dictionary maps to. A function, so that a class may contain itself.
    const SerialType& (*element)() = nullptr;
    void* (*target)(void* nullable) = nullptr;
    void* (*emplace)(void* nullable) = nullptr;
    void (*clear)(void* nullableOrDictionary) = nullptr;

    const SerialType& (*key)() = nullptr;
    void (*forEach)(void* dictionary, const EntryVisitor& visit) = nullptr;
    /// Adds the key that `readKey` fills in and gives the new value's address, or null for a repeated key.
    void* (*insert)(void* dictionary, const ValueVisitor& readKey) = nullptr;
};

template <class T>
const SerialType& SerialTypeOf();

/// The stored fields of one object, in order. A class becomes serializable by naming itself and listing them
/// once, for writing and reading alike:
///
///     struct BatProgress {
///         static constexpr std::string_view kSerialName = "BatProgress";
///         void ListFields(Kestrix::FieldList& fields) { fields.Add("ID", ID).Add("Owned", Owned); }
///         std::string ID;
///         int Owned = 0;
///     };
///
/// A field may be a bool, a number, an enumeration, a string, a 2D or 3D vector, another such class (which needs
/// a default constructor), a `shared_ptr`, `unique_ptr` or `optional` of one, or a map keyed by number or string.
class FieldList {
public:
    struct Field {
        std::string_view name;
        SerialValue value;
    };

    /// The fields of a class, or the members that a vector's surrogate gives it.
    static FieldList Of(SerialValue object);

    template <class T>
    FieldList& Add(std::string_view name, T& field) {
        fields_.push_back({name, {&SerialTypeOf<T>(), &field}});
        return *this;
    }

    auto begin() const { return fields_.begin(); }
    auto end() const { return fields_.end(); }
    std::size_t size() const { return fields_.size(); }

private:
    std::vector<Field> fields_;
};

/// Any of the maps, the engine's ordered one included.
template <class T>
concept Dictionary = requires(T& map) {
    map[map.begin()->first];
};

namespace Detail {

template <class T>
constexpr Primitive PrimitiveOf() {
    static_assert(sizeof(T) <= 8);
    constexpr bool kSigned = std::is_signed_v<T>;
    if (std::is_same_v<T, bool>) return Primitive::Boolean;
    if (std::is_floating_point_v<T>) return sizeof(T) == 4 ? Primitive::Single : Primitive::Double;
    if (sizeof(T) == 1) return kSigned ? Primitive::SByte : Primitive::Byte;
    if (sizeof(T) == 2) return kSigned ? Primitive::Int16 : Primitive::UInt16;
    if (sizeof(T) == 4) return kSigned ? Primitive::Int32 : Primitive::UInt32;
    return kSigned ? Primitive::Int64 : Primitive::UInt64;
}

template <class T>
void DescribeDictionary(SerialType& type) {
    using Key = std::remove_const_t<decltype(std::declval<T&>().begin()->first)>;
    using Mapped = decltype(std::declval<T&>().begin()->second);
    type.kind = SerialType::Kind::Dictionary;
    type.key = &SerialTypeOf<Key>;
    type.element = &SerialTypeOf<Mapped>;
    type.clear = [](void* map) { *static_cast<T*>(map) = T(); };
    type.forEach = [](void* map, const SerialType::EntryVisitor& visit) {
        for (auto&& [key, value] : *static_cast<T*>(map)) {
            visit({&SerialTypeOf<Key>(), const_cast<Key*>(&key)}, {&SerialTypeOf<Mapped>(), &value});
        }
    };
    type.insert = [](void* address, const SerialType::ValueVisitor& readKey) -> void* {
        T& map = *static_cast<T*>(address);
        Key key{};
        readKey({&SerialTypeOf<Key>(), &key});
        const auto sizeBefore = map.size();
        void* value = &map[key];
        return map.size() == sizeBefore ? nullptr : value;
    };
}

template <class T>
void DescribeNullable(SerialType& type) {
    using Element = std::remove_reference_t<decltype(*std::declval<T&>())>;
    type.kind = SerialType::Kind::Nullable;
    type.element = &SerialTypeOf<Element>;
    type.clear = [](void* nullable) { static_cast<T*>(nullable)->reset(); };
    type.target = [](void* address) -> void* {
        T& nullable = *static_cast<T*>(address);
        return nullable ? &*nullable : nullptr;
    };
    type.emplace = [](void* address) -> void* {
        T& nullable = *static_cast<T*>(address);
        if constexpr (std::is_same_v<T, std::optional<Element>>) {
            nullable.emplace();
        } else {
            nullable = std::make_unique<Element>();
        }
        return &*nullable;
    };
}

template <class T>
SerialType DescribeType() {
    using Kind = SerialType::Kind;
    SerialType type;
    if constexpr (std::is_arithmetic_v<T>) {
        type.primitive = PrimitiveOf<T>();
    } else if constexpr (std::is_enum_v<T>) {
        type.kind = Kind::Enum;
        type.primitive = PrimitiveOf<std::underlying_type_t<T>>();
    } else if constexpr (std::is_same_v<T, std::string>) {
        type.kind = Kind::String;
    } else if constexpr (std::is_same_v<T, glm::vec2>) {
        type.kind = Kind::Vector2;
    } else if constexpr (std::is_same_v<T, glm::vec3>) {
        type.kind = Kind::Vector3;
    } else if constexpr (Dictionary<T>) {
        DescribeDictionary<T>(type);
    } else if constexpr (requires(T nullable) { nullable.reset(); }) {
        DescribeNullable<T>(type);
    } else {
        type.kind = Kind::Class;
        type.name = T::kSerialName;
        type.listFields = [](void* object, FieldList& fields) { static_cast<T*>(object)->ListFields(fields); };
    }
    return type;
}

}  // namespace Detail

template <class T>
const SerialType& SerialTypeOf() {
    static const SerialType type = Detail::DescribeType<T>();
    return type;
}

/// Writers only read through the address, which is why a constant may be passed.
template <class T>
SerialValue SerialValueOf(const T& value) {
    return {&SerialTypeOf<T>(), const_cast<T*>(&value)};
}

}  // namespace Kestrix
