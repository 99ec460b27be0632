#pragma once

#include <map>
#include <span>
#include <string>

#include "engine/render/batch.h"

/// Counts how many pixels a picture covers, by what is drawn, blended or not: a report of overdraw for whoever tunes
/// the drawing. Each triangle counts the pixels it covers, so pixels painted twice count twice. Only what reaches a
/// painter or a batch that has a tally is counted; drawing costs nothing more without one.
class PixelTally {
public:
    struct Count {
        double opaque = 0, blended = 0;  ///< Pixels.
        int polygons = 0;
    };

    /// The area of a convex polygon inside the rectangle, in the polygon's own units squared.
    static double AreaInside(std::span<const Vec2> polygon, const Rect& rect);

    /// Put before the names of what is added from now on.
    void SetScope(std::string scope) { scope_ = std::move(scope); }
    /// A convex polygon in world space, of which only what lies within `view` shows, `pixelsPerUnit` to a unit.
    void Add(const std::string& what, std::span<const Batch::Vertex> polygon, bool opaque, const Rect& view,
             float pixelsPerUnit);
    void Add(const std::string& what, double pixels, bool opaque);
    /// Pixels of the frame as a whole, whatever was being drawn when they were handed over: not put in the scope.
    void AddToFrame(const std::string& what, double pixels, bool opaque);

    /// By what was drawn, in the order of the names.
    const std::map<std::string, Count>& Counts() const { return counts_; }

private:
    std::map<std::string, Count> counts_;
    std::string scope_;
};
