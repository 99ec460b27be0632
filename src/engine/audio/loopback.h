#pragma once

/// How a loopback device mixes: the sound of the game rendered on request rather than sent to speakers.
struct Loopback {
    /// 1 or 2.
    int channels = 1;
    /// The speakers' limiter, which keeps a pile of sounds from clipping; without it, a sum above full scale is
    /// rendered as it is, to be measured.
    bool limiter = true;
};
