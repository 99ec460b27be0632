#pragma once

#include "bake/job.h"

/// One job for each sound of `sound/*.sound` and each tune `music/*.abc`, which writes `audio/<name>.ogg`.
void AddSoundJobs(const Folders& folders, std::vector<Job>& jobs);
