#include "data/persistence/encrypt_prefs.h"

#include <algorithm>
#include <unordered_map>

#include "data/persistence/aes_encryptor.h"
#include "engine/core/content.h"
#include "engine/core/current.h"
#include "engine/core/log.h"
#include "services/preferences/preferences.h"
#include "services/services.h"
#include "services/startup_error.h"

namespace Kestrix::EncryptPrefs {

namespace {

constexpr const char* ENCRYPTPREFS_SETTING_FILE = "encryptprefs";

template <class T>
constexpr std::string_view PostfixOf() {
    if (std::is_same_v<T, int>) return INT_POSTFIX;
    if (std::is_same_v<T, float>) return FLOAT_POSTFIX;
    if (std::is_same_v<T, double>) return DOUBLE_POSTFIX;
    if (std::is_same_v<T, std::int64_t>) return LONG_POSTFIX;
    if (std::is_same_v<T, bool>) return BOOL_POSTFIX;
    if (std::is_same_v<T, short>) return SHORT_POSTFIX;
    return STRING_POSTFIX;
}

/// Names are encrypted under one fixed vector, so that a name always leads to the same entry.
Crypto::ByteView LoadVector() {
    static std::string vector;
    if (vector.empty()) {
        const auto read = Content::Read(ENCRYPTPREFS_SETTING_FILE);
        if (!read) throw StartupError(fmt::format("failed load setting file : {}", ENCRYPTPREFS_SETTING_FILE));
        if (read->size() != Crypto::kBlockBytes)
            throw StartupError(fmt::format("{} must hold exactly 16 bytes", ENCRYPTPREFS_SETTING_FILE));
        vector = *read;
        AtShutdown([] { vector.clear(); });
    }
    return Crypto::BytesOf(vector);
}

std::optional<Crypto::Bytes> GetEncryptedData(std::string_view encrypted, std::string_view postfix) {
    if (!encrypted.ends_with(postfix)) return {};
    encrypted.remove_suffix(postfix.size());
    return Crypto::FromBase64(encrypted);
}

/// A name of ours, as the game writes them, rather than what another key makes of one: with that, the padding comes out
/// right about once in 256 tries, and then fifteen bytes more all look like letters about once in three million.
bool IsName(const Crypto::Bytes& plain) {
    return !plain.empty() &&
           std::all_of(plain.begin(), plain.end(), [](std::uint8_t c) { return c >= 0x20 && c < 0x7f; });
}

/// A save whose encrypted names this key decrypts not one of was written under another key. Played on, its values
/// would all read as missing, and a new game would start beside them.
void CheckSaveKey() {
    bool holdsEncryptedNames = false;
    for (const auto& entry : Services::Prefs().All()) {
        // Some settings are stored under their plain names, which are no Base64 of whole blocks.
        const auto bytes = Crypto::FromBase64(entry.first);
        if (!bytes || bytes->empty() || bytes->size() % Crypto::kBlockBytes != 0) continue;
        holdsEncryptedNames = true;
        if (const auto plain = AesEncryptor::DecryptIV(*bytes, LoadVector()); plain && IsName(*plain)) return;
    }
    if (holdsEncryptedNames) {
        throw StartupError(
            "the save in this data folder was written under another EncryptKey than the settings give, so none of it "
            "can be read; put back the key that it was written with to play it");
    }
}

}  // namespace

void CheckCipher() {
    AesEncryptor::EncryptIV(std::string_view(), LoadVector());
    CheckSaveKey();
}

template <class T>
std::optional<T> Find(std::string_view key) {
    const std::string name = EncryptKey(key);
    // A changed vector still decrypts, to another number, so only the seal tells such damage.
    if (Services::Prefs().FailsItsSeal(name)) {
        Log::Error("the preference {} fails its seal", key);
        KeepAside(key);
        return {};
    }
    const auto bytes = GetEncryptedData(Services::Prefs().GetString(name), PostfixOf<T>());
    if (!bytes) return {};
    std::optional<T> value;
    if constexpr (std::is_same_v<T, std::string>) {
        value = AesEncryptor::DecryptString(*bytes);
    } else {
        value = AesEncryptor::DecryptAs<T>(*bytes);
    }
    if (!value) {
        Log::Error("the preference {} does not decrypt", key);
        KeepAside(key);
    }
    return value;
}

template <class T>
void Set(std::string_view key, const T& value) {
    Services::Prefs().SetString(EncryptKey(key), AesEncryptor::Encrypt(value).append(PostfixOf<T>()));
}

template std::optional<int> Find(std::string_view);
template void Set(std::string_view, const int&);
template std::optional<float> Find(std::string_view);
template void Set(std::string_view, const float&);
template std::optional<std::int64_t> Find(std::string_view);
template void Set(std::string_view, const std::int64_t&);
template std::optional<double> Find(std::string_view);
template void Set(std::string_view, const double&);
template std::optional<short> Find(std::string_view);
template void Set(std::string_view, const short&);
template std::optional<bool> Find(std::string_view);
template void Set(std::string_view, const bool&);
template std::optional<std::string> Find(std::string_view);
template void Set(std::string_view, const std::string&);

bool HasKey(std::string_view key) {
    return Services::Prefs().HasKey(EncryptKey(key));
}

void DeleteKey(std::string_view key) {
    Services::Prefs().DeleteKey(EncryptKey(key));
}

void DeleteAll() {
    Services::Prefs().DeleteAll();
}

void Save() {
    Services::Prefs().Save();
}

std::string EncryptKey(std::string_view key) {
    // The same name always encrypts to the same text, and running the cipher costs more than looking that up: the
    // first time in a tick it comes cold from the library, and a kill in play writes a saved value or two.
    static std::unordered_map<std::string, std::string> encrypted;
    if (encrypted.empty()) AtShutdown([] { encrypted.clear(); });
    auto found = encrypted.find(std::string(key));
    if (found == encrypted.end()) {
        found = encrypted.emplace(std::string(key), AesEncryptor::EncryptIV(key, LoadVector())).first;
    }
    return found->second;
}

void KeepAside(std::string_view key) {
    Services::Prefs().KeepAside(key, Services::Prefs().StoredText(EncryptKey(key)));
}

bool TakeFromLastGoodCopy(std::string_view key) {
    const std::string name = EncryptKey(key);
    const auto kept = Services::Prefs().LastGoodValue(name);
    const auto* text = kept ? std::get_if<std::string>(&*kept) : nullptr;
    if (!text || (*text == Services::Prefs().StoredText(name) && !Services::Prefs().FailsItsSeal(name))) return false;
    Services::Prefs().SetString(name, *text);
    return true;
}

bool InLastGoodCopy(std::string_view key) {
    return Services::Prefs().LastGoodCopyHolds(EncryptKey(key));
}

void HoldInLastGoodCopy(std::string_view key) {
    Services::Prefs().HoldInLastGoodCopy(EncryptKey(key));
}

}  // namespace Kestrix::EncryptPrefs
