#include "services/storage/data_folder.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "engine/core/log.h"
#include "services/startup_error.h"

namespace {

/// A read-only disk or folder, or a full disk: then no game can be saving in the folder.
bool RefusesWrites(int error) {
    return error == EACCES || error == EPERM || error == EROFS || error == ENOSPC || error == EDQUOT;
}

}  // namespace

std::filesystem::path DataFolder::DefaultPath() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/') {
        return std::filesystem::path(data) / "plonkfield";
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::filesystem::path(home) / ".local/share/plonkfield";
    }
    throw StartupError("there is no home folder to keep saves in; name one with --data");
}

DataFolder::DataFolder(std::filesystem::path path) : path_(std::move(path)) {
    std::error_code error;
    std::filesystem::create_directories(path_, error);
    if (error) throw StartupError(fmt::format("can't create the data folder {}: {}", path_.string(), error.message()));

    if (!Hold()) Log::Warning("the data folder {} refuses writes, so it is only read", path_.string());
}

bool DataFolder::Hold() {
    const std::filesystem::path file = path_ / "lock";
    // The kernel drops this lock with the process, so a crash leaves nothing to clean up. A link is never followed, as
    // it would make the file that it leads to, anywhere; nor is a pipe opened, which would keep the game waiting.
    constexpr int kFlags = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    int lock = open(file.c_str(), O_RDWR | O_CREAT | kFlags, 0644);
    if (lock < 0 && RefusesWrites(errno)) {
        // A lock file that can't be changed locks all the same.
        lock = open(file.c_str(), O_RDONLY | kFlags);
        // A game that was using the folder would have left its lock file there.
        if (lock < 0 && errno == ENOENT) return false;
    }
    if (lock < 0 && errno == ELOOP) {
        throw StartupError(fmt::format("{} is a link, which the game doesn't follow; remove it", file.string()));
    }
    if (lock < 0) {
        throw StartupError(fmt::format("can't write to the data folder {}: {}", path_.string(), std::strerror(errno)));
    }
    if (struct stat status{}; fstat(lock, &status) != 0 || !S_ISREG(status.st_mode)) {
        close(lock);
        throw StartupError(fmt::format("{} is not a file; remove it", file.string()));
    }
    if (flock(lock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(lock);
        throw StartupError(fmt::format("another Plonkfield is already using the data folder {}", path_.string()));
    }
    lock_ = lock;
    return true;
}

bool DataFolder::TryToHold() {
    if (IsHeld()) return true;
    try {
        return Hold();
    } catch (const StartupError&) {
        // Another game took the folder meanwhile, so its save is the newer one, which this one must not overwrite.
        return false;
    }
}

DataFolder::~DataFolder() {
    if (IsHeld()) close(lock_);
}
