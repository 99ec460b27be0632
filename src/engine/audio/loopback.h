#pragma once

/// How a loopback device mixes: the sound of the game rendered on request rather than sent to speakers.
struct Loopback {
    /// 1 or 2.
    int channels = 1;
    /// A limiter that holds the mix under -1 dBFS of true peak, however many sounds pile up; without it, a sum above
    /// full scale is rendered as it is, to be measured.
    bool limiter = true;
};
