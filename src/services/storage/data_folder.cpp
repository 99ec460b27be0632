#include "services/storage/data_folder.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "services/startup_error.h"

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

    // The kernel drops this lock with the process, so a crash leaves nothing to clean up.
    lock_ = open((path_ / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (lock_ < 0) {
        throw StartupError(fmt::format("can't write to the data folder {}: {}", path_.string(), std::strerror(errno)));
    }
    if (flock(lock_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(lock_);
        throw StartupError(fmt::format("another Plonkfield is already using the data folder {}", path_.string()));
    }
}

DataFolder::~DataFolder() {
    close(lock_);
}
