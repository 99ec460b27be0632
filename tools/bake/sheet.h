#pragma once

#include <array>
#include <cstdint>
#include <pugixml.hpp>
#include <set>

#include "bake/job.h"

/// One picture of a sheet as pixels. Lengths are in the sheet's px, y down, measured from the pivot.
struct Raster {
    std::string id;
    double left = 0, top = 0, width = 0, height = 0;
    std::array<double, 4> border{};  ///< Of a nine-slice: left, top, right, bottom.
    bool boxed = false;              ///< Cut to its `data-box`, rather than trimmed to what it shows.
    int columns = 0, rows = 0;
    std::vector<uint32_t> pixels;  ///< Premultiplied 0xAARRGGBB, top row first.
};

/// An SVG file whose top-level groups are pictures (see docs/art.md). Each is drawn from a small document of its own,
/// holding only the styles and what it refers to, so that a sheet's cost grows no faster than its length.
class Sheet {
public:
    /// `common` lends its styles and definitions. Throws if either file is not well-formed.
    Sheet(const fs::path& file, const fs::path& common);

    /// Throws an error that names the picture at fault.
    std::vector<Raster> Rasterise() const;

private:
    Raster Rasterise(pugi::xml_node picture) const;
    pugi::xml_document Isolate(pugi::xml_node picture) const;
    void CopyReferences(pugi::xml_node node, pugi::xml_node definitions, std::set<pugi::xml_node>& copied) const;
    pugi::xml_node FindTarget(const std::string& id, bool mayBePicture) const;

    pugi::xml_document sheet_;
    pugi::xml_document common_;
};
