#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <vector>

#include "foundation/serialization/serial_type.h"
#include "foundation/serialization/surrogates.h"

namespace Kestrix {

/// A value that cannot be written, or a stream that is damaged or holds something other than what was asked for.
class SerializationError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Turns a tree of serializable objects (see `FieldList`) into an [MS-NRBF] stream and back. Reading builds only
/// the types that the caller's root type declares, and takes memory in proportion to the input, so it is safe on
/// streams from anywhere. Both directions throw `SerializationError`; `Serializer` has the forms that don't.
class BinaryFormatter {
public:
    BinaryFormatter() = default;
    explicit BinaryFormatter(SurrogateSelector selector) : surrogateSelector(selector) {}

    template <class T>
    std::vector<std::uint8_t> Serialize(const T& root) const {
        return Write(SerialValueOf(root));
    }

    /// Empty when the stream's root is a null reference.
    template <class T>
    std::optional<T> Deserialize(std::span<const std::uint8_t> stream) const {
        std::optional<T> root;
        Read(stream, SerialValueOf(root));
        return root;
    }

    SurrogateSelector surrogateSelector;

private:
    std::vector<std::uint8_t> Write(SerialValue root) const;
    void Read(std::span<const std::uint8_t> stream, SerialValue root) const;
};

}  // namespace Kestrix
