#pragma once

#include <optional>

/// How often pictures are shown; ticks run at their own rate whatever this says. The display follows it from its
/// next picture on, and it goes back to these defaults when the engine shuts down.
struct FramePacing {
    static FramePacing& Get();

    /// Screen refreshes for each picture; 0 doesn't wait for the screen.
    int vSyncCount = 1;
    /// Pictures a second at most, which counts only without vertical sync; 0 or less for no limit.
    int targetFrameRate = -1;
    /// Measured by the display: the time between its last two pictures.
    std::optional<float> frameSeconds;
};
