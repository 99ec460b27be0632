#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/math.h"

/// The px of a sheet that make one world unit. In the UI one px is a unit.
constexpr float kPixelsPerUnit = 20;

/// What is known of a baked picture without drawing it. Lengths are in the px of its sheet. Pictures last as long as
/// the engine, so plain pointers to them may be kept.
struct Picture {
    /// Logs an error and gives null when there is no such picture. The empty name is no picture and no error.
    static const Picture* Find(std::string_view name);
    static bool Exists(std::string_view name);
    /// Plain white, for filled shapes.
    static const Picture& White();

    /// The native size.
    Vec2 Size() const { return {box.width, box.height}; }

    /// The margins that keep their size when the picture is stretched as a nine-slice.
    struct Border {
        float left = 0, top = 0, right = 0, bottom = 0;
    };

    std::string name;
    Rect box;  ///< About the pivot, y up.
    Border border;
    bool boxed = false;  ///< Cut to a stated box, so its edges are hard and meet their neighbours' without a seam.
    bool opaque = false;

    uint32_t id = 0;
    int columns = 0, rows = 0;
    std::string file;  ///< Holds the compressed pixels, `length` bytes from `offset`.
    size_t offset = 0, length = 0;
};
