#pragma once

#include <string_view>

#include "bake/sound/samples.h"

/// A wordless voice: a buzz and a breath that glide through `hertz`, shaped by a mouth that glides through `vowels`
/// (a, e, i, o, u, m for a hum, r for "er"). `rasp` goes from 0, a clean tone, to 1, a gargle; from about half of it
/// on, the voice growls. A lower voice sounds from a bigger throat.
Samples Voice(double seconds, const std::vector<double>& hertz, std::string_view vowels, double rasp);
