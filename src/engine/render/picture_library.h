#pragma once

#include <map>
#include <vector>

#include "engine/render/picture.h"

/// Pixels in memory: four bytes each (premultiplied red, green, blue, and alpha), top row first.
struct Bitmap {
    int columns = 0, rows = 0;
    std::vector<uint8_t> bytes;
};

/// The index of all baked pictures, and their pixels on request.
class PictureLibrary {
public:
    PictureLibrary();

    const Picture* Find(std::string_view name) const;
    /// Pixels that can't be read are logged and come back transparent.
    Bitmap Load(const Picture& picture) const;

private:
    std::map<std::string, Picture, std::less<>> pictures_;
};
