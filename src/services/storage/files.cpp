#include "services/storage/files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>

namespace Files {
namespace {

bool WriteAll(int descriptor, std::string_view content) {
    while (!content.empty()) {
        const ssize_t written = write(descriptor, content.data(), content.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        content.remove_prefix(written);
    }
    return true;
}

}  // namespace

std::optional<std::string> Read(const std::filesystem::path& file, std::size_t maxBytes) {
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    if (error || size > maxBytes) return std::nullopt;
    std::string content(size, '\0');
    std::ifstream stream(file, std::ios::binary);
    if (!stream.read(content.data(), static_cast<std::streamsize>(size))) return std::nullopt;
    return content;
}

bool WriteAtomically(const std::filesystem::path& file, std::string_view content) {
    // The name is unique because several games may share one cloud folder.
    std::string temporary = file.string() + ".new-XXXXXX";
    const int descriptor = mkostemp(temporary.data(), O_CLOEXEC);
    if (descriptor < 0) return false;
    const bool written = WriteAll(descriptor, content) && fsync(descriptor) == 0;
    if (close(descriptor) != 0 || !written || rename(temporary.c_str(), file.c_str()) != 0) {
        unlink(temporary.c_str());
        return false;
    }
    return true;
}

std::filesystem::path UnusedName(const std::filesystem::path& file, std::string_view suffix) {
    std::error_code error;
    std::filesystem::path name = fmt::format("{}.{}", file.string(), suffix);
    for (int number = 2; std::filesystem::exists(name, error); ++number) {
        name = fmt::format("{}.{}-{}", file.string(), suffix, number);
    }
    return name;
}

}  // namespace Files
