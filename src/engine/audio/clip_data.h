#pragma once

#include <optional>
#include <string>

/// What the audio system knows of one clip.
struct ClipData {
    std::string name;
    /// Read from the file when first asked for.
    std::optional<float> seconds;
    /// The device's copy of a short clip's samples; 0 until it is first heard.
    unsigned buffer = 0;
};
