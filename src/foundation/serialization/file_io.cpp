/*
 * Reads and writes whole files in binary mode, so no line ending is translated. The path and text
 * readers build on the stream reader, and `WriteBytes` passes its bytes to `WriteText`.
 */
#include "foundation/serialization/file_io.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace Kestrix::FileIo {

// Starts at the stream's current position and keeps whitespace, which formatted extraction would
// skip.
std::vector<std::uint8_t> ReadBytes(std::istream& stream) {
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

std::vector<std::uint8_t> ReadBytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot open " + path);
    return ReadBytes(file);
}

std::string ReadText(const std::string& path) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    const std::vector<std::uint8_t> bytes = ReadBytes(path);
    std::string text(bytes.begin(), bytes.end());
    if (text.starts_with(kByteOrderMark)) text.erase(0, kByteOrderMark.size());
    return text;
}

void WriteBytes(const std::string& path, std::span<const std::uint8_t> bytes) {
    WriteText(path, {reinterpret_cast<const char*>(bytes.data()), bytes.size()});
}

void WriteText(const std::string& path, std::string_view text) {
    std::ofstream file(path, std::ios::binary);
    file << text;
    // Closing flushes the buffer, so a write that fails only then still shows in the check below.
    file.close();
    if (!file) throw std::runtime_error("cannot write " + path);
}

}  // namespace Kestrix::FileIo
