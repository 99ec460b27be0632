#pragma once

#include <optional>
#include <string>

/// What the audio system knows of one clip.
struct ClipData {
    std::string name;
    /// Read from the file when first asked for.
    std::optional<float> seconds;
    /// The device's copy of a short clip's samples, taken from the decoder when it is first heard; 0 until then.
    unsigned buffer = 0;
};
