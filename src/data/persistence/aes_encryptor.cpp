/*
 * Puts the game's key and a vector to the AES functions of Crypto, in layers: the text forms wrap
 * the byte forms in Base64, and the forms without a vector wrap those that take one. Text that is
 * no Base64, or bytes that don't decrypt, come back through the layers as nullopt, while a key
 * that is too short throws.
 */
#include "data/persistence/aes_encryptor.h"

#include <bit>

#include "services/services.h"
#include "services/settings/settings.h"
#include "services/startup_error.h"

namespace Kestrix::AesEncryptor {

static_assert(std::endian::native == std::endian::little, "Numbers are encrypted as they lie in memory");

namespace {

using Crypto::kBlockBytes;

// Only the first 16 bytes count, so two settings that differ after those give the same key.
ByteView Key() {
    const std::string& keyString = Services::Config().Text("EncryptKey");
    if (keyString.size() < kBlockBytes) throw StartupError("the setting EncryptKey must have 16 characters");
    return Crypto::BytesOf(keyString).first(kBlockBytes);
}

std::optional<std::string> AsText(const std::optional<Bytes>& bytes) {
    return bytes ? std::optional(Crypto::TextOf(*bytes)) : std::nullopt;
}

}  // namespace

Bytes GenerateIV() {
    return Crypto::RandomBytes(kBlockBytes);
}

Bytes Encrypt(ByteView buffer) {
    Bytes result = GenerateIV();
    // At this point result holds just the vector. The cipher text gets its own buffer and is
    // appended afterwards, so result doesn't grow while it is being read as the vector.
    const Bytes cipher = EncryptIV(buffer, result);
    result.insert(result.end(), cipher.begin(), cipher.end());
    return result;
}

std::optional<Bytes> Decrypt(ByteView buffer) {
    // 16 bytes or fewer leave no cipher text after the vector. Of 48 bytes, the first 16 are the
    // vector and the other 32 the cipher text.
    if (buffer.size() <= kBlockBytes) return {};
    return DecryptIV(buffer.subspan(kBlockBytes), buffer.first(kBlockBytes));
}

Bytes EncryptIV(ByteView buffer, ByteView vector) {
    return EncryptKeyIV(buffer, Key(), vector);
}

std::optional<Bytes> DecryptIV(ByteView buffer, ByteView vector) {
    return DecryptKeyIV(buffer, Key(), vector);
}

std::string Encrypt(std::string_view text) {
    return Crypto::ToBase64(Encrypt(Crypto::BytesOf(text)));
}

std::optional<std::string> DecryptString(std::string_view encrypted) {
    const auto bytes = Crypto::FromBase64(encrypted);
    return bytes ? DecryptString(*bytes) : std::nullopt;
}

std::optional<std::string> DecryptString(ByteView encrypted) {
    return AsText(Decrypt(encrypted));
}

// The vector is not part of the result, so the caller must keep it and pass the same one to
// DecryptIV.
std::string EncryptIV(std::string_view text, ByteView vector) {
    return Crypto::ToBase64(EncryptIV(Crypto::BytesOf(text), vector));
}

std::optional<std::string> DecryptIV(std::string_view encrypted, ByteView vector) {
    const auto bytes = Crypto::FromBase64(encrypted);
    return bytes ? AsText(DecryptIV(*bytes, vector)) : std::nullopt;
}

}  // namespace Kestrix::AesEncryptor
