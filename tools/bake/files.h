#pragma once

#include <string_view>

#include "bake/job.h"

/// Both throw when they fail.
std::string ReadFile(const fs::path& file);
void WriteFile(const fs::path& file, std::string_view bytes);

/// The files at any depth under a folder, sorted; none if there is no such folder. An empty extension takes all.
std::vector<fs::path> FilesUnder(const fs::path& folder, std::string_view extension = {});
