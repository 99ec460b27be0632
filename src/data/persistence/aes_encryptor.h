#pragma once

#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <type_traits>

#include "services/crypto/crypto.h"

/// AES-128-CBC under the game's key, the setting `EncryptKey`; every operation throws StartupError if that is under 16
/// bytes. Unless a vector is given, a fresh one is drawn and put in front of the cipher text. Texts and numbers are
/// encrypted to Base64. What doesn't decrypt gives nothing.
namespace Kestrix::AesEncryptor {

using Crypto::Bytes;
using Crypto::ByteView;

Bytes GenerateIV();

Bytes Encrypt(ByteView buffer);
std::optional<Bytes> Decrypt(ByteView buffer);
Bytes EncryptIV(ByteView buffer, ByteView vector);
std::optional<Bytes> DecryptIV(ByteView buffer, ByteView vector);
inline Bytes EncryptKeyIV(ByteView buffer, ByteView key, ByteView vector) {
    return Crypto::EncryptAes(buffer, key, vector);
}
inline std::optional<Bytes> DecryptKeyIV(ByteView buffer, ByteView key, ByteView vector) {
    return Crypto::DecryptAes(buffer, key, vector);
}

std::string Encrypt(std::string_view text);
std::optional<std::string> DecryptString(std::string_view encrypted);
std::optional<std::string> DecryptString(ByteView encrypted);
std::string EncryptIV(std::string_view text, ByteView vector);
std::optional<std::string> DecryptIV(std::string_view encrypted, ByteView vector);

/// A number, flag or character, as its little-endian bytes.
template <class T>
requires std::is_arithmetic_v<T> std::string Encrypt(T value) {
    return Encrypt(std::string_view(reinterpret_cast<const char*>(&value), sizeof value));
}

/// The inverse, from the Base64 text or from the bytes that it stands for.
template <class T>
requires std::is_arithmetic_v<T> std::optional<T> DecryptAs(const auto& encrypted) {
    const auto plain = DecryptString(encrypted);
    if (!plain || plain->size() < sizeof(T)) return {};
    if constexpr (std::is_same_v<T, bool>) {
        return plain->front() != 0;
    } else {
        T value;
        std::memcpy(&value, plain->data(), sizeof value);
        return value;
    }
}

// By type, each from a Base64 text or from its bytes. A character is a UTF-16 code unit.
inline std::optional<bool> DecryptBool(const auto& encrypted) {
    return DecryptAs<bool>(encrypted);
}
inline std::optional<char16_t> DecryptChar(const auto& encrypted) {
    return DecryptAs<char16_t>(encrypted);
}
inline std::optional<std::int16_t> DecryptShort(const auto& encrypted) {
    return DecryptAs<std::int16_t>(encrypted);
}
inline std::optional<std::uint16_t> DecryptUShort(const auto& encrypted) {
    return DecryptAs<std::uint16_t>(encrypted);
}
inline std::optional<std::int32_t> DecryptInt(const auto& encrypted) {
    return DecryptAs<std::int32_t>(encrypted);
}
inline std::optional<std::uint32_t> DecryptUInt(const auto& encrypted) {
    return DecryptAs<std::uint32_t>(encrypted);
}
inline std::optional<std::int64_t> DecryptLong(const auto& encrypted) {
    return DecryptAs<std::int64_t>(encrypted);
}
inline std::optional<std::uint64_t> DecryptULong(const auto& encrypted) {
    return DecryptAs<std::uint64_t>(encrypted);
}
inline std::optional<float> DecryptFloat(const auto& encrypted) {
    return DecryptAs<float>(encrypted);
}
inline std::optional<double> DecryptDouble(const auto& encrypted) {
    return DecryptAs<double>(encrypted);
}

}  // namespace Kestrix::AesEncryptor
