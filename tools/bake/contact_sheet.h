#pragma once

#include "bake/job.h"

/// Draws every picture of a sheet, as the game will get it, with its name, size, bounds and pivot, into a PNG file.
void WriteContactSheet(const fs::path& sheet, const fs::path& png);
