#pragma once

#include <filesystem>

/// The folder of the player's saves, held exclusively for as long as this object lives: two games writing one save
/// would undo each other's progress.
class DataFolder {
public:
    /// `$XDG_DATA_HOME/plonkfield`.
    static std::filesystem::path DefaultPath();

    /// Creates the folder if need be. Throws StartupError if that fails or another game is using it.
    explicit DataFolder(std::filesystem::path path);
    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
    int lock_ = -1;
};
