#pragma once

#include <filesystem>

/// The folder of the player's saves, held exclusively for as long as this object lives: two games writing one save
/// would undo each other's progress.
///
/// A folder that refuses writes and has no lock file yet can't be held. No game can be saving there, though, so it is
/// opened all the same, for reading only: nothing may be written to it until `TryToHold` succeeds.
class DataFolder {
public:
    /// `$XDG_DATA_HOME/plonkfield`.
    static std::filesystem::path DefaultPath();

    /// Creates the folder if need be. Throws StartupError if that fails, the folder can't be locked for another
    /// reason than that it refuses writes, or another game is using it.
    explicit DataFolder(std::filesystem::path path);
    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }

    /// Whether this game holds the folder, and so may write to it.
    bool IsHeld() const { return lock_ >= 0; }
    /// Holds the folder if that has become possible. False while it can't be held.
    bool TryToHold();

private:
    /// False if the folder refuses writes and has no lock file. Throws StartupError if it can't be held otherwise.
    bool Hold();

    std::filesystem::path path_;
    int lock_ = -1;
};
