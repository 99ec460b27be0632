#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// Whole-file access for what the game keeps in the data and cloud folders.
namespace Files {

/// Nothing if the file is missing, unreadable or larger than `maxBytes`.
std::optional<std::string> Read(const std::filesystem::path& file, std::size_t maxBytes = 64 << 20);

/// Leaves either the old or the new content on the disk, whenever the process or the power fails.
bool WriteAtomically(const std::filesystem::path& file, std::string_view content);

/// The first of `file.suffix`, `file.suffix-2`, ... that doesn't exist yet.
std::filesystem::path UnusedName(const std::filesystem::path& file, std::string_view suffix);

}  // namespace Files
