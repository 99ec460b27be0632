/*
 * Lays all pictures of one sheet out in rows on a page and saves the page as a PNG. A first pass
 * over the rasters places a cell for each and finds the height of the page; only then can the
 * pixels be allocated and the cells drawn. Rasters and cells are matched by index, so both must
 * keep the same order.
 */
#include "bake/contact_sheet.h"

#include <fmt/format.h>

#include <algorithm>

#include "bake/canvas.h"
#include "bake/sheet.h"

namespace {

// All in pixels of the contact sheet.
constexpr double kPageWidth = 1600;
constexpr double kGap = 14;
constexpr double kCaptionHeight = 18;
// An estimate for the 12-pixel monospace captions, used to keep neighbours from overlapping.
constexpr double kLetterWidth = 7.3;
constexpr double kPivotArm = 6;
constexpr double kLargestPicture = 780;
constexpr double kZoom = 1.5;

// In page pixels: x and y are the cell's top left corner, and the pivot is where the picture's own
// origin falls.
struct Cell {
    std::string caption;
    double x, y;
    double pivotX, pivotY;
    double zoom;
};

// The nearest common.svg above the sheet wins, up to the root folder. The fallback is relative to
// the working directory.
fs::path FindCommonFile(const fs::path& sheet) {
    for (fs::path folder = fs::absolute(sheet); folder.has_relative_path();) {
        folder = folder.parent_path();
        if (fs::exists(folder / "common.svg")) return folder / "common.svg";
    }
    return "content/art/common.svg";
}

void DrawCell(cairo_t* page, Raster& raster, const Cell& cell) {
    // The raster's bounds are in sheet units from the pivot, so zoom alone turns them into page
    // pixels.
    const double left = cell.pivotX + raster.left * cell.zoom, top = cell.pivotY + raster.top * cell.zoom;
    const double width = raster.width * cell.zoom, height = raster.height * cell.zoom;
    cairo_set_source_rgb(page, 0.47, 0.43, 0.58);
    cairo_rectangle(page, left, top, width, height);
    cairo_fill(page);

    const Canvas picture(raster.pixels, raster.columns, raster.rows);
    cairo_save(page);
    cairo_translate(page, left, top);
    // From picture pixels to page pixels. A picture 200 wide with 300 columns at zoom 1.5 covers
    // 300 page pixels, so this scale is 1.
    cairo_scale(page, width / raster.columns, height / raster.rows);
    cairo_set_source_surface(page, picture.Surface(), 0, 0);
    cairo_paint(page);
    cairo_restore(page);

    cairo_set_source_rgb(page, 0, 1, 1);
    cairo_rectangle(page, cell.pivotX - kPivotArm, cell.pivotY - 0.5, 2 * kPivotArm, 1);
    cairo_rectangle(page, cell.pivotX - 0.5, cell.pivotY - kPivotArm, 1, 2 * kPivotArm);
    cairo_fill(page);
    cairo_set_source_rgb(page, 1, 1, 1);
    // Cairo puts the text's baseline here, 12 pixels below the top of the cell.
    cairo_move_to(page, cell.x, cell.y + kCaptionHeight - kPivotArm);
    cairo_show_text(page, cell.caption.c_str());
}

}  // namespace

void WriteContactSheet(const fs::path& sheet, const fs::path& png) {
    std::vector<Raster> rasters = Sheet(sheet, FindCommonFile(sheet)).Rasterise();
    std::vector<Cell> cells;
    double x = kGap, y = kGap, bottom = kGap;
    for (const Raster& raster : rasters) {
        // A cell holds the pivot too, which may lie outside the picture.
        const double left = std::min(raster.left, 0.0), top = std::min(raster.top, 0.0);
        // With left 10 and width 40, the cell runs from 0 to 50, so that the cross at the pivot
        // fits in.
        const double width = std::max(raster.left + raster.width, 0.0) - left;
        const double height = std::max(raster.top + raster.height, 0.0) - top;
        // A side of 1000 gets zoom 0.78 and so fills 780 pixels; one of 520 or less keeps 1.5.
        const double zoom = std::min(kZoom, kLargestPicture / std::max(width, height));
        const std::string caption = fmt::format("{} {:.0f}x{:.0f}", raster.id, raster.width, raster.height);
        const double cellWidth = std::max(width * zoom, kLetterWidth * static_cast<double>(caption.size()));
        if (x + cellWidth > kPageWidth) {
            x = kGap;
            // The bottom already includes the gap below the tallest cell so far.
            y = bottom;
        }
        // With left -20 at zoom 1.5, the pivot lands 30 pixels right of the cell's edge.
        cells.push_back({caption, x, y, x - left * zoom, y + kCaptionHeight - top * zoom, zoom});
        x += cellWidth + kGap;
        bottom = std::max(bottom, y + kCaptionHeight + height * zoom + kGap);
    }

    const int columns = static_cast<int>(kPageWidth), rows = static_cast<int>(bottom);
    std::vector<uint32_t> pixels(static_cast<size_t>(columns) * rows, 0xff655c80);
    const Canvas page(pixels, columns, rows);
    cairo_select_font_face(page.Context(), "monospace", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(page.Context(), 12);
    for (size_t i = 0; i < rasters.size(); ++i) DrawCell(page.Context(), rasters[i], cells[i]);
    if (cairo_surface_write_to_png(page.Surface(), png.c_str()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("can't write " + png.string());
    }
}
