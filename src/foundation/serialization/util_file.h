#pragma once

#include "foundation/serialization/serial_type.h"

/// File sizes for people, and JSON files of the objects that have a `FieldList`.
namespace Kestrix::UtilFile {

constexpr float KILO_BYTE_SIZE = 1024;
constexpr float MEGA_BYTE_SIZE = KILO_BYTE_SIZE * 1024;
constexpr double GIGA_BYTE_SIZE = MEGA_BYTE_SIZE * 1024.0;
constexpr double TERA_BYTE_SIZE = GIGA_BYTE_SIZE * 1024;

namespace Detail {
bool LoadJson(const std::string& path, SerialValue object);
void SaveJson(const std::string& path, SerialValue object, bool prettyPrint);
}  // namespace Detail

/// As in "1.5 KB".
std::string FileLengthToString(std::int64_t fileLength);

/// Fields are matched by name, and those that the file lacks keep their defaults. Empty on any failure.
template <class T>
std::optional<T> LoadJsonToObject(const std::string& loadPath) {
    T object{};
    if (!Detail::LoadJson(loadPath, SerialValueOf(object))) return std::nullopt;
    return object;
}

/// Throws if the file cannot be written.
template <class T>
void SaveObjectToJson(const T& saveObject, const std::string& savePath, bool prettyPrint = false) {
    Detail::SaveJson(savePath, SerialValueOf(saveObject), prettyPrint);
}

}  // namespace Kestrix::UtilFile
