#include "services/crypto/crypto.h"

#include <fmt/ranges.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace Crypto {
namespace {

enum Direction { kDecrypt = 0, kEncrypt = 1 };

/// A context made once for each direction and thread, and only given each call's key and vector: making one and
/// looking the cipher up again each time costs several times the work of a short text.
EVP_CIPHER_CTX* ContextFor(Direction direction) {
    struct Contexts {
        Contexts() {
            for (const Direction each : {kDecrypt, kEncrypt}) {
                EVP_CIPHER_CTX* context = EVP_CIPHER_CTX_new();
                if (context && EVP_CipherInit_ex(context, EVP_aes_128_cbc(), nullptr, nullptr, nullptr, each)) {
                    contexts[each] = context;
                } else {
                    EVP_CIPHER_CTX_free(context);
                }
            }
        }
        ~Contexts() {
            for (EVP_CIPHER_CTX* context : contexts) EVP_CIPHER_CTX_free(context);
        }
        std::array<EVP_CIPHER_CTX*, 2> contexts{};
    };
    thread_local const Contexts kept;
    return kept.contexts[direction];
}

std::optional<Bytes> RunCipher(Direction direction, ByteView input, ByteView key, ByteView vector) {
    if (key.size() != kBlockBytes || vector.size() != kBlockBytes) return std::nullopt;
    EVP_CIPHER_CTX* context = ContextFor(direction);
    Bytes output(input.size() + kBlockBytes);
    int body = 0;
    int tail = 0;
    if (!context || !EVP_CipherInit_ex(context, nullptr, nullptr, key.data(), vector.data(), direction) ||
        !EVP_CipherUpdate(context, output.data(), &body, input.data(), static_cast<int>(input.size())) ||
        !EVP_CipherFinal_ex(context, output.data() + body, &tail)) {
        return std::nullopt;
    }
    output.resize(body + tail);
    return output;
}

}  // namespace

Bytes EncryptAes(ByteView plain, ByteView key, ByteView vector) {
    auto cipher = RunCipher(kEncrypt, plain, key, vector);
    if (!cipher) throw std::invalid_argument("AES-128 needs a key and a vector of 16 bytes each");
    return std::move(*cipher);
}

std::optional<Bytes> DecryptAes(ByteView cipher, ByteView key, ByteView vector) {
    return RunCipher(kDecrypt, cipher, key, vector);
}

std::string ToBase64(ByteView bytes) {
    Bytes text((bytes.size() + 2) / 3 * 4 + 1);
    text.resize(EVP_EncodeBlock(text.data(), bytes.data(), static_cast<int>(bytes.size())));
    return TextOf(text);
}

std::optional<Bytes> FromBase64(std::string_view text) {
    // OpenSSL lets white space and misplaced padding through, and counts the padding as data.
    constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    const std::size_t padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    if (text.size() % 4 != 0 || text.substr(0, text.size() - padding).find_first_not_of(kAlphabet) != text.npos) {
        return std::nullopt;
    }
    Bytes bytes(text.size() / 4 * 3);
    if (text.empty()) return bytes;
    if (EVP_DecodeBlock(bytes.data(), BytesOf(text).data(), static_cast<int>(text.size())) < 0) return std::nullopt;
    bytes.resize(bytes.size() - padding);
    return bytes;
}

Bytes RandomBytes(std::size_t count) {
    // Drawn a few kilobytes at a time, as each draw of the generator costs more than a short one's bytes. A copy of
    // the process would hand out the same bytes again, so it starts with a draw of its own.
    constexpr std::size_t kPoolBytes = 4096;
    thread_local std::array<std::uint8_t, kPoolBytes> pool;
    thread_local std::size_t left = 0;
    thread_local pid_t owner = 0;
    if (const pid_t process = getpid(); process != owner) {
        owner = process;
        left = 0;
    }
    const auto draw = [](std::uint8_t* into, std::size_t bytes) {
        if (RAND_bytes(into, static_cast<int>(bytes)) != 1) throw std::runtime_error("no source of random bytes");
    };
    Bytes bytes(count);
    if (count > kPoolBytes) {
        draw(bytes.data(), count);
        return bytes;
    }
    if (left < count) {
        draw(pool.data(), kPoolBytes);
        left = kPoolBytes;
    }
    std::copy_n(pool.end() - left, count, bytes.begin());
    left -= count;
    return bytes;
}

std::string Sha256(ByteView bytes) {
    std::array<std::uint8_t, SHA256_DIGEST_LENGTH> digest;
    SHA256(bytes.data(), bytes.size(), digest.data());
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace Crypto
