#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

/// The game's baked content: `content/` beside the program, or `share/plonkfield/` once installed. Paths are
/// relative to it, with their extension.
namespace Content {

/// Looks in `folder` first, until the engine shuts down. Tests bring their fixtures this way.
void Mount(const std::filesystem::path& folder);

/// Where the file is on disk; nothing if there is none, or if the path leads out of the content.
std::optional<std::filesystem::path> Locate(std::string_view path);
std::optional<std::string> Read(std::string_view path);
/// The files with that extension (".xml") in a folder and below, sorted, relative to it and without the extension.
std::vector<std::string> List(std::string_view folder, std::string_view extension);

}  // namespace Content

/// The bytes of any file; nothing if it can't be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);
