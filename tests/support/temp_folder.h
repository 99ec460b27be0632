#pragma once

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

/// A fresh folder that is removed, with all in it, when this goes.
class TempFolder {
public:
    TempFolder() {
        std::string name = std::filesystem::temp_directory_path() / "plonkfield-test-XXXXXX";
        if (!mkdtemp(name.data())) throw std::runtime_error("can't make a temporary folder");
        path_ = name;
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return path_ / name; }

    void Write(const std::filesystem::path& name, std::string_view content) const {
        std::filesystem::create_directories((path_ / name).parent_path());
        std::ofstream(path_ / name, std::ios::binary) << content;
    }

private:
    std::filesystem::path path_;
};

/// Makes a file or folder refuse every change while this lives, as a read-only disk does. The superuser, whom
/// permissions don't stop, is stopped by the file system's immutable flag.
class ReadOnly {
public:
    explicit ReadOnly(std::filesystem::path path) : path_(std::move(path)) {
        permissions_ = std::filesystem::status(path_).permissions();
        using enum std::filesystem::perms;
        std::filesystem::permissions(path_, owner_write | group_write | others_write,
                                     std::filesystem::perm_options::remove);
        if (geteuid() == 0) SetImmutable(true);
    }
    ~ReadOnly() {
        if (geteuid() == 0) SetImmutable(false);
        std::filesystem::permissions(path_, permissions_);
    }
    ReadOnly(const ReadOnly&) = delete;
    ReadOnly& operator=(const ReadOnly&) = delete;

    /// False on a file system without the flag, where a test of it proves nothing.
    bool Holds() const { return access(path_.c_str(), W_OK) != 0; }

private:
    void SetImmutable(bool immutable) const {
        const int descriptor = open(path_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        int flags = 0;
        if (descriptor >= 0 && ioctl(descriptor, FS_IOC_GETFLAGS, &flags) == 0) {
            flags = immutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
            ioctl(descriptor, FS_IOC_SETFLAGS, &flags);
        }
        if (descriptor >= 0) close(descriptor);
    }

    std::filesystem::path path_;
    std::filesystem::perms permissions_{};
};
