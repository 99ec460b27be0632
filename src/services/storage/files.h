#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// Whole-file access for what the game keeps in the data and cloud folders.
///
/// None of it follows a link where one of those files should be: whoever put it there could make the game read or write
/// anything of the player's, anywhere. Nor does it open anything but a plain file, since reading a pipe would wait for
/// ever.
namespace Files {

/// What is at a path, without following a link.
enum class Kind { Absent, File, Link, Other };
Kind KindOf(const std::filesystem::path& path);

/// Why a read gave nothing.
enum class Fault { None, Missing, TooLarge, Link, NotAFile, Unreadable };

constexpr std::size_t kMaxReadBytes = 64 << 20;

/// Nothing if the file is missing, unreadable, a link, not a plain file or larger than `maxBytes`.
std::optional<std::string> Read(const std::filesystem::path& file, std::size_t maxBytes = kMaxReadBytes);
/// The same, saying why it gave nothing.
std::optional<std::string> Read(const std::filesystem::path& file, Fault& fault, std::size_t maxBytes = kMaxReadBytes);

/// Leaves either the old or the new content on the disk, whenever the process or the power fails. A link at `file` is
/// replaced, never followed.
bool WriteAtomically(const std::filesystem::path& file, std::string_view content);

/// Adds `content` at the end of a plain file, which is made if missing. Fails with Link or NotAFile where something
/// else is in the way.
Fault Append(const std::filesystem::path& file, std::string_view content);

/// Copies a plain file to a name that must not exist yet. False if either of them is anything else.
bool Copy(const std::filesystem::path& from, const std::filesystem::path& to);

/// The first of `file.suffix`, `file.suffix-2`, ... that doesn't exist yet, not even as a link that leads nowhere.
std::filesystem::path UnusedName(const std::filesystem::path& file, std::string_view suffix);

/// Moves whatever is at `file` to its first unused name with this suffix, itself and not what it might lead to. The
/// name it went to, or nothing if it could not be moved.
std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file, std::string_view suffix);

}  // namespace Files
