#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// The cipher, the encodings and the random bytes that saves are made with.
namespace Crypto {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

/// Bytes in an AES-128 key, block and initialisation vector alike.
constexpr std::size_t kBlockBytes = 16;

/// AES-128-CBC with PKCS7 padding. Throws std::invalid_argument unless key and vector have kBlockBytes each.
Bytes EncryptAes(ByteView plain, ByteView key, ByteView vector);
/// Nothing if a length or the padding is wrong.
std::optional<Bytes> DecryptAes(ByteView cipher, ByteView key, ByteView vector);

/// RFC 4648 section 4, padded, on one line.
std::string ToBase64(ByteView bytes);
/// Nothing unless the whole text is padded Base64.
std::optional<Bytes> FromBase64(std::string_view text);

/// From the system's secure source, so the game's seeded random numbers are not disturbed.
Bytes RandomBytes(std::size_t count);

/// The SHA-256 digest in lower-case hexadecimal.
std::string Sha256(ByteView bytes);

inline ByteView BytesOf(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

inline std::string TextOf(ByteView bytes) {
    return {bytes.begin(), bytes.end()};
}

}  // namespace Crypto
