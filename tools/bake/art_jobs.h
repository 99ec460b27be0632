#pragma once

#include "bake/job.h"

/// One job a sheet, which writes its pictures, each compressed on its own, to `art/<folder>/<sheet>.pixels`.
void AddSheetJobs(const Folders& folders, std::vector<Job>& jobs);

/// Lists every picture in `art/index.txt`, so it runs after the sheets' jobs. A line holds: quoted name, quoted file,
/// offset and length in it, columns, rows, the box (left, bottom, width, height; y up), the border (left, top, right,
/// bottom), and whether the picture is boxed and opaque.
Job IndexJob(const Folders& folders);
