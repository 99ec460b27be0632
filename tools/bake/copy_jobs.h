#pragma once

#include "bake/job.h"

/// Copies everything that the game reads as it is written: all but the art, sound and music folders.
void AddTextJobs(const Folders& folders, std::vector<Job>& jobs);

/// Copies the two fonts, with their licences, from the system into `fonts/`.
void AddFontJobs(const Folders& folders, std::vector<Job>& jobs);
