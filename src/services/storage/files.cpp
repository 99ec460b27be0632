/*
 * Wraps the system's file calls so that their failures come back as a Fault, false or nothing.
 * Reading, appending and the source of a copy go through OpenPlain, which turns away links and
 * whatever is not a plain file. New content either replaces a file whole, by way of a temporary
 * one, or is added at its end.
 */
#include "services/storage/files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace Files {
namespace {

// A single write may take only part: if it takes 60 bytes of 100, the loop goes on with the other
// 40. A return of 0 counts as failure, so that the loop can't spin. After false, some of the
// content may already be in the file.
bool WriteAll(int descriptor, std::string_view content) {
    while (!content.empty()) {
        const ssize_t written = write(descriptor, content.data(), content.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        content.remove_prefix(written);
    }
    return true;
}

/// Closes on every way out.
struct Descriptor {
    explicit Descriptor(int number) : number(number) {}
    ~Descriptor() {
        if (number >= 0) close(number);
    }
    // A copy would close the same number twice.
    Descriptor(const Descriptor&) = delete;
    int number;
};

Fault FaultOf(int error) {
    if (error == ENOENT || error == ENOTDIR) return Fault::Missing;
    // O_NOFOLLOW says so of a link.
    if (error == ELOOP) return Fault::Link;
    // A directory opened for writing gives EISDIR; a pipe without a reader, opened for writing
    // without waiting, gives ENXIO.
    if (error == EISDIR || error == ENXIO) return Fault::NotAFile;
    return Fault::Unreadable;
}

/// Without waiting: a pipe opens at once, and is then refused for not being a plain file.
int OpenPlain(const std::filesystem::path& file, int flags, Fault& fault) {
    const int descriptor = open(file.c_str(), flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (descriptor < 0) {
        fault = FaultOf(errno);
        return -1;
    }
    struct stat status {};
    // Asks about the descriptor, not the path, so the answer holds for what will be read or
    // written. A directory opens for reading without an error and is caught here.
    if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        fault = Fault::NotAFile;
        close(descriptor);
        return -1;
    }
    fault = Fault::None;
    return descriptor;
}

}  // namespace

Kind KindOf(const std::filesystem::path& path) {
    struct stat status {};
    // lstat looks at the link itself, so one whose target is gone is a Link rather than Absent,
    // and UnusedName passes over its name.
    if (lstat(path.c_str(), &status) != 0) return errno == ENOENT || errno == ENOTDIR ? Kind::Absent : Kind::Other;
    if (S_ISLNK(status.st_mode)) return Kind::Link;
    return S_ISREG(status.st_mode) ? Kind::File : Kind::Other;
}

std::optional<std::string> Read(const std::filesystem::path& file, std::size_t maxBytes) {
    Fault fault = Fault::None;
    return Read(file, fault, maxBytes);
}

std::optional<std::string> Read(const std::filesystem::path& file, Fault& fault, std::size_t maxBytes) {
    const Descriptor descriptor(OpenPlain(file, O_RDONLY, fault));
    if (descriptor.number < 0) return std::nullopt;
    struct stat status {};
    if (fstat(descriptor.number, &status) != 0) {
        fault = Fault::Unreadable;
        return std::nullopt;
    }
    // Checked before the memory is reserved; a file of exactly maxBytes still passes.
    if (static_cast<std::uintmax_t>(status.st_size) > maxBytes) {
        fault = Fault::TooLarge;
        return std::nullopt;
    }
    std::string content;
    content.reserve(status.st_size);
    char buffer[1 << 16];
    for (;;) {
        const ssize_t count = read(descriptor.number, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) {
            fault = Fault::Unreadable;
            return std::nullopt;
        }
        if (count == 0) break;
        // It may be growing while it is read.
        if (content.size() + count > maxBytes) {
            fault = Fault::TooLarge;
            return std::nullopt;
        }
        content.append(buffer, count);
    }
    return content;
}

bool WriteAtomically(const std::filesystem::path& file, std::string_view content) {
    // The name is unique because several games may share one cloud folder.
    std::string temporary = file.string() + ".new-XXXXXX";
    const int descriptor = mkostemp(temporary.data(), O_CLOEXEC);
    if (descriptor < 0) return false;
    // Synced before the rename, so that after a crash the file's name doesn't stand for content
    // that never reached the disk.
    const bool written = WriteAll(descriptor, content) && fsync(descriptor) == 0;
    // close comes first in the condition so that it runs however the writing went. The rename
    // stays within one folder and swaps the file in one step.
    if (close(descriptor) != 0 || !written || rename(temporary.c_str(), file.c_str()) != 0) {
        unlink(temporary.c_str());
        return false;
    }
    return true;
}

Fault Append(const std::filesystem::path& file, std::string_view content) {
    Fault fault = Fault::None;
    const Descriptor descriptor(OpenPlain(file, O_WRONLY | O_APPEND | O_CREAT, fault));
    if (descriptor.number < 0) return fault;
    // There is no fsync here, so None means that the system took the content, not that the disk
    // has it.
    return WriteAll(descriptor.number, content) ? Fault::None : Fault::Unreadable;
}

bool Copy(const std::filesystem::path& from, const std::filesystem::path& to) {
    Fault fault = Fault::None;
    // Opened before the destination is made, so that a missing source leaves no empty file behind.
    const Descriptor source(OpenPlain(from, O_RDONLY, fault));
    if (source.number < 0) return false;
    // O_EXCL makes a link at the destination fail too, rather than be followed.
    const Descriptor copy(open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644));
    if (copy.number < 0) return false;
    char buffer[1 << 16];
    for (;;) {
        const ssize_t count = read(source.number, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0 || (count > 0 && !WriteAll(copy.number, {buffer, static_cast<std::size_t>(count)}))) {
            unlink(to.c_str());
            return false;
        }
        if (count == 0) return fsync(copy.number) == 0;
    }
}

// With the suffix `bad`, save.db gives save.db.bad, or save.db.bad-2 if that is taken, then
// save.db.bad-3.
std::filesystem::path UnusedName(const std::filesystem::path& file, std::string_view suffix) {
    std::filesystem::path name = fmt::format("{}.{}", file.string(), suffix);
    for (int number = 2; KindOf(name) != Kind::Absent; ++number) {
        name = fmt::format("{}.{}-{}", file.string(), suffix, number);
    }
    return name;
}

std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file, std::string_view suffix) {
    const std::filesystem::path aside = UnusedName(file, suffix);
    if (rename(file.c_str(), aside.c_str()) != 0) return std::nullopt;
    return aside;
}

}  // namespace Files
