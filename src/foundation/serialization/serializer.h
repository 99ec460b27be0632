#pragma once

#include "foundation/serialization/binary_formatter.h"
#include "foundation/serialization/file_io.h"

/// Reads that never fail towards the caller: bad or missing input is logged as one error and answered with
/// `defaultValue`. Only a stream whose root is a null reference gives an empty answer regardless. `bin` may be
/// null, for a formatter without surrogates. To write to memory, use `BinaryFormatter::Serialize`.
namespace Kestrix::Serializer {

namespace Report {
void BadStream(const std::exception& error, std::size_t size);
void BadFile(const std::exception& error, const std::string& path);
void MissingBuffer();
}  // namespace Report

/// False if the value or the file cannot be written.
template <class T>
bool Serialize(const std::string& szFilePath, const T& Value) {
    try {
        FileIo::WriteBytes(szFilePath, BinaryFormatter().Serialize(Value));
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

/// The form for dictionaries passes a failure on.
template <Dictionary T>
void Serialize(const std::string& szFilePath, const T& TableData) {
    FileIo::WriteBytes(szFilePath, BinaryFormatter().Serialize(TableData));
}

template <class T>
std::optional<T> DeSerialize(std::span<const std::uint8_t> buffer, const BinaryFormatter* bin = nullptr,
                             std::optional<T> defaultValue = {}) {
    try {
        return (bin ? *bin : BinaryFormatter()).Deserialize<T>(buffer);
    } catch (const std::exception& error) {
        Report::BadStream(error, buffer.size());
        return defaultValue;
    }
}

/// For a buffer that may be missing.
template <class T>
std::optional<T> DeSerialize(const std::vector<std::uint8_t>* buffer, const BinaryFormatter* bin = nullptr,
                             std::optional<T> defaultValue = {}) {
    if (buffer) return DeSerialize<T>(*buffer, bin, std::move(defaultValue));
    Report::MissingBuffer();
    return defaultValue;
}

template <class T>
std::optional<T> DeSerialize(std::istream& stream, const BinaryFormatter* bin = nullptr,
                             std::optional<T> defaultValue = {}) {
    std::vector<std::uint8_t> buffer;
    try {
        buffer = FileIo::ReadBytes(stream);
    } catch (const std::exception& error) {
        Report::BadStream(error, 0);
        return defaultValue;
    }
    return DeSerialize<T>(buffer, bin, std::move(defaultValue));
}

template <class T>
std::optional<T> DeSerialize(const std::string& szFilePath, const BinaryFormatter* bin = nullptr,
                             std::optional<T> defaultValue = {}) {
    std::vector<std::uint8_t> buffer;
    try {
        buffer = FileIo::ReadBytes(szFilePath);
    } catch (const std::exception& error) {
        Report::BadFile(error, szFilePath);
        return defaultValue;
    }
    return DeSerialize<T>(buffer, bin, std::move(defaultValue));
}

}  // namespace Kestrix::Serializer
