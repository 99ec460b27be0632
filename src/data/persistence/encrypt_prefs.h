#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// Typed preferences whose names and values are both encrypted, so that a save can't be read or edited in place. An
/// entry that is missing, of another type or unreadable gives the default.
namespace Kestrix::EncryptPrefs {

/// The type suffixes of the stored values. Case tells a short from a string.
inline constexpr std::string_view INT_POSTFIX = "!I", FLOAT_POSTFIX = "!F", STRING_POSTFIX = "!S",
                                  DOUBLE_POSTFIX = "!D", LONG_POSTFIX = "!L", BOOL_POSTFIX = "!B", SHORT_POSTFIX = "!s";

/// Throws StartupError unless the key and the content file "encryptprefs" are sound, as would any other operation, and
/// unless the key reads the save: one that holds none of the names it would write was written under another key.
void CheckCipher();

/// `T` is one of the seven types below. An entry that doesn't decrypt is logged and its text kept aside.
template <class T>
std::optional<T> Find(std::string_view key);
/// Replaces the entry, whatever its type.
template <class T>
void Set(std::string_view key, const T& value);

inline void SetInt(std::string_view key, int value) {
    Set(key, value);
}
inline int GetInt(std::string_view key, int defaultValue = 0) {
    return Find<int>(key).value_or(defaultValue);
}
inline void SetFloat(std::string_view key, float value) {
    Set(key, value);
}
inline float GetFloat(std::string_view key, float defaultValue = 0) {
    return Find<float>(key).value_or(defaultValue);
}
inline void SetLong(std::string_view key, std::int64_t value) {
    Set(key, value);
}
inline std::int64_t GetLong(std::string_view key, std::int64_t defaultValue = 0) {
    return Find<std::int64_t>(key).value_or(defaultValue);
}
inline void SetDouble(std::string_view key, double value) {
    Set(key, value);
}
inline double GetDouble(std::string_view key, double defaultValue = 0) {
    return Find<double>(key).value_or(defaultValue);
}
inline void SetShort(std::string_view key, short value) {
    Set(key, value);
}
inline short GetShort(std::string_view key, short defaultValue = 0) {
    return Find<short>(key).value_or(defaultValue);
}
inline void SetBool(std::string_view key, bool value) {
    Set(key, value);
}
inline bool GetBool(std::string_view key, bool defaultValue = false) {
    return Find<bool>(key).value_or(defaultValue);
}
inline void SetString(std::string_view key, const std::string& value) {
    Set(key, value);
}
inline std::string GetString(std::string_view key, const std::string& defaultValue = {}) {
    return Find<std::string>(key).value_or(defaultValue);
}

bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
/// Plain preferences too.
void DeleteAll();
/// Commits now rather than at the end of the tick.
void Save();

/// The name under which the entry is stored.
std::string EncryptKey(std::string_view key);
/// Copies the entry's stored text to where overwriting the entry can't reach it.
void KeepAside(std::string_view key);
/// Puts back the entry's text as the last good copy held it at launch. False, and no change, if the copy held none or
/// the same text.
bool TakeFromLastGoodCopy(std::string_view key);
/// Whether the last good copy held the entry at launch, readable or not.
bool InLastGoodCopy(std::string_view key);
/// Keeps the last good copy's text of the entry through this run's renewals of the copy.
void HoldInLastGoodCopy(std::string_view key);

}  // namespace Kestrix::EncryptPrefs
