/*
 * Lets cairo draw straight into a vector of pixels and frees its own handles at the end.
 */
#pragma once

#include <cairo.h>

#include <cstdint>
#include <vector>

/// A cairo surface and context over pixels that someone else owns.
class Canvas {
public:
    // The vector must hold columns * rows pixels, and must neither be resized nor die while the
    // canvas lives, as cairo keeps the bare pointer.
    Canvas(std::vector<uint32_t>& pixels, int columns, int rows)
        : surface_(cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels.data()),
                                                       CAIRO_FORMAT_ARGB32, columns, rows, columns * 4)),
          context_(cairo_create(surface_)) {}
    // A copy would destroy both handles twice.
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;
    ~Canvas() {
        cairo_destroy(context_);
        cairo_surface_destroy(surface_);
    }

    cairo_surface_t* Surface() const { return surface_; }
    cairo_t* Context() const { return context_; }

private:
    cairo_surface_t* surface_;
    cairo_t* context_;
};
