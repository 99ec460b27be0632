#pragma once

#include <optional>

#include "bake/sound/studio.h"

/// The pitched waves of `synth` (sine, square, triangle, sawtooth) at one pitch or sweeping from one to another
/// (`930/620`), made here rather than by SoX, whose square, triangle and sawtooth go flat on a falling sweep. Any other
/// source, or one with more words than a length, a wave and a pitch, is left to SoX: the answer is then empty.
std::optional<Samples> Tone(const Words& synth);
