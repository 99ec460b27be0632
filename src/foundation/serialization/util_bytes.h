#pragma once

#include <cstdint>

/// Packs and unpacks the halves of 16- and 32-bit words.
namespace Kestrix::UtilBytes {

constexpr std::int32_t MakeLong(std::int16_t lowPart, std::int16_t highPart) {
    return highPart << 16 | static_cast<std::uint16_t>(lowPart);
}

constexpr std::int16_t LoWord(std::int32_t dword) {
    return static_cast<std::int16_t>(dword);
}

constexpr std::int16_t HiWord(std::int32_t dword) {
    return static_cast<std::int16_t>(dword >> 16);
}

constexpr std::int16_t MakeWord(std::uint8_t lowPart, std::uint8_t highPart) {
    return static_cast<std::int16_t>(highPart << 8 | lowPart);
}

constexpr std::uint8_t LoByte(std::int16_t word) {
    return static_cast<std::uint8_t>(word);
}

constexpr std::uint8_t HiByte(std::int16_t word) {
    return static_cast<std::uint8_t>(word >> 8);
}

}  // namespace Kestrix::UtilBytes
