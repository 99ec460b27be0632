/*
 * Turns pictures, nine-slices, tiles and text into polygons for the batch. A drawing method stores
 * a name for the tally, has `Place` put the corners into the shared `polygon_` and its bounds, and
 * calls `Submit` only if something may show. `Submit` maps the picture's coordinates into the
 * atlas and adds the polygon whole, or cuts its triangles to the clip and around the hole. `Begin`
 * has to come first, since it sets the transform and context that all of this reads.
 */
#include "engine/render/painter.h"

#include <limits>

namespace {

constexpr float kShimmerDensity = 0.45f;  // Screen pixels a texel, under which a halved copy is drawn.
constexpr int kMostHalvings = 3;
constexpr int kLargestHalved = 400'000;  // Texels. Larger pictures are small only while they pop up: not worth a pause.
constexpr float kSmallestGlyph = 8;      // Pixels.
constexpr float kLargestExactGlyph = 40;  // Pixels. Larger sizes go in steps, so that a swelling text reuses glyphs.
constexpr float kLargestGlyph = 320;      // Pixels.
// One step is a factor of 2^(1/5), about 1.15.
constexpr float kGlyphStepsPerOctave = 5;
constexpr float kGradientHeight = 0.75f;  // Of the font size, above the baseline.
constexpr int kOvalCorners = 64;
constexpr Rect kWhole{0, 0, 1, 1};

using Polygon = std::vector<Batch::Vertex>;

/// The part of a convex polygon that lies on the side of a line through `point` that `normal` faces.
Polygon Cut(const Polygon& polygon, Vec2 point, Vec2 normal) {
    using V = Batch::Vertex;
    // Only the sign and the ratio of these distances are used, so `normal` need not have unit
    // length.
    const auto distance = [&](const V& vertex) {
        return (vertex.x - point.x) * normal.x + (vertex.y - point.y) * normal.y;
    };
    Polygon kept;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const V &a = polygon[i], &b = polygon[(i + 1) % polygon.size()];
        const float fromA = distance(a), fromB = distance(b);
        if (fromA >= 0) kept.push_back(a);
        // Past this line one end is at or above zero and the other below it, so the division can't
        // be by zero. With distances 3 and -1, t is 0.75. Texture coordinates and colours are
        // mixed along with the position, so a cut doesn't shift the picture. A corner exactly on
        // the line may be kept twice, which adds no area.
        if ((fromA >= 0) == (fromB >= 0)) continue;
        const float t = fromA / (fromA - fromB);
        const auto mix = [&](float V::*field) { return a.*field + (b.*field - a.*field) * t; };
        kept.push_back(
            {mix(&V::x), mix(&V::y), mix(&V::u), mix(&V::v), mix(&V::r), mix(&V::g), mix(&V::b), mix(&V::a)});
    }
    return kept;
}

// A quarter turn anticlockwise: (1, 0) becomes (0, 1).
Vec2 LeftOf(Vec2 direction) {
    return {-direction.y, direction.x};
}

/// From the centre of the oval in that rectangle to one of its corners, counted anticlockwise.
Vec2 Spoke(const Rect& oval, int corner) {
    // The remainder makes corner 64 the very same point as corner 0, so the ring closes without a
    // rounding gap.
    const float angle = 2 * kPi * static_cast<float>(corner % kOvalCorners) / kOvalCorners;
    return Vec2(std::cos(angle), std::sin(angle)) * oval.Size() / 2.0f;
}

bool Touches(const Rect& rect, Vec2 low, Vec2 high) {
    return rect.Overlaps(Rect::Between(low, high));
}

/// The sub-rectangle that `part` picks out, in fractions of `whole`.
Rect PartOf(const Rect& whole, const Rect& part) {
    // Fractions below 0 or above 1 reach outside `whole`, and a negative size carries through, so
    // mirrored areas work.
    return {whole.x + whole.width * part.x, whole.y + whole.height * part.y, whole.width * part.width,
            whole.height * part.height};
}

/// The four lines that cut a length into border, middle and border, as fractions of it.
std::array<float, 4> Slices(float length, float first, float last) {
    // Borders that don't fit shrink in proportion: a length of 6 with borders of 4 and 4 is
    // treated as 8, which gives 0, 0.5, 0.5, 1 and no middle. The absolute value lets mirrored
    // areas have the same slices.
    const float whole = std::max(std::abs(length), first + last);
    return {0, first / whole, 1 - last / whole, 1};
}

// Up to 40 pixels the size is rounded to a whole number. Above that it goes up to the next step,
// so glyphs are shrunk rather than magnified: 50 gives 2^(29/5), cut to 55. The largest step
// passes the clamp a little, as 320 gives 337.
uint16_t GlyphPixels(float wanted) {
    const float size = std::clamp(wanted, kSmallestGlyph, kLargestGlyph);
    if (size <= kLargestExactGlyph) return static_cast<uint16_t>(std::lround(size));
    return static_cast<uint16_t>(std::exp2(std::ceil(std::log2(size) * kGlyphStepsPerOctave) / kGlyphStepsPerOctave));
}

// The gradient runs from `bottom` at the baseline to `top` at 0.75 em. A glyph that isn't tinted
// keeps its own colours and takes only the gradient's alpha, so it still fades with the text.
Color GlyphColor(const TextLayout::Glyph& glyph, const TextPaint& paint, float heightInEms) {
    const Color tint = Lerp(paint.bottom, paint.top, heightInEms / kGradientHeight);
    return glyph.tinted ? glyph.color * tint : glyph.color.WithAlpha(tint.a);
}

}  // namespace

// The scale comes from the height alone: 720 pixels for a view 36 units high make 20 pixels a
// unit. The view's height must not be zero.
Painter::Painter(Batch& batch, Atlas& atlas, const Rect& view, int viewportHeight, float tickFraction)
    : batch_(batch),
      atlas_(atlas),
      view_(view),
      pixelsPerUnit_(static_cast<float>(viewportHeight) / view.height),
      tickFraction_(tickFraction) {}

void Painter::Begin(const Affine& transform, const DrawContext& context) {
    transform_ = transform;
    context_ = context;
    // Additive drawing doesn't carry over to the next renderer; whoever wants it must ask after
    // `Begin`.
    additive_ = false;
}

void Painter::Draw(const Picture& picture, Color color, float scale) {
    const Rect& box = picture.box;
    DrawRect(picture, {box.x * scale, box.y * scale, box.width * scale, box.height * scale}, color);
}

void Painter::DrawRect(const Picture& picture, const Rect& area, Color color) {
    // Reaching half a texel into the transparent gutter keeps a soft edge smooth when it is turned.
    const int halvings = Halvings(picture, {area.width, area.height});
    const float reach = picture.boxed || picture.opaque ? 0 : 0.5f;
    // The margin is half a texel of the copy that is really drawn: 64 columns halved twice are 16,
    // so it is 1/32 of the width. The same `part` widens both the area and the texture
    // coordinates, so the picture itself stays in place. The lower limit of 1 keeps a narrow
    // picture from being halved to zero columns.
    const Vec2 margin = reach / Vec2(std::max(1, picture.columns >> halvings), std::max(1, picture.rows >> halvings));
    const Rect part{-margin.x, -margin.y, 1 + 2 * margin.x, 1 + 2 * margin.y};
    DrawQuad(picture, halvings, PartOf(area, part), part, color);
}

void Painter::DrawPart(const Picture& picture, const Rect& area, const Rect& part, Color color) {
    // The copy is chosen by the size of the whole area, since showing less of a picture doesn't
    // change its scale.
    DrawQuad(picture, Halvings(picture, {area.width, area.height}), PartOf(area, part), part, color);
}

void Painter::DrawSliced(const Picture& picture, const Rect& area, Color color, float scale, bool centre) {
    // An area without width or height shows nothing, and with zero borders `Slices` would divide
    // by zero.
    if (area.width == 0 || area.height == 0) return;
    const Picture::Border& border = picture.border;
    const auto x = Slices(area.width, border.left * scale, border.right * scale);
    const auto y = Slices(area.height, border.bottom * scale, border.top * scale);
    // The area's cuts use scaled borders, the picture's the plain ones. A picture 30 wide with
    // borders of 10, drawn 100 wide at scale 1, is cut at 0.1 and 0.9 of the area but at 1/3 and
    // 2/3 of the picture, so only the middle stretches.
    const auto u = Slices(picture.box.width, border.left, border.right);
    const auto v = Slices(picture.box.height, border.bottom, border.top);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            if (row == 1 && column == 1 && !centre) continue;
            const Rect cell{x[column], y[row], x[column + 1] - x[column], y[row + 1] - y[row]};
            const Rect part{u[column], v[row], u[column + 1] - u[column], v[row + 1] - v[row]};
            DrawQuad(picture, 0, PartOf(area, cell), part, color);
        }
    }
}

void Painter::DrawTiled(const Picture& picture, const Rect& area, Color color, float scale) {
    if (scale <= 0) return;
    const Vec2 tile = picture.Size() * scale;
    const Vec2 count = Vec2(area.width, area.height) / tile;
    // The last tile in a row or column is cut off, not squeezed: with a count of 2.5, column 2
    // shows the left 0.5 of the picture. A negative width or height gives a negative count and
    // draws nothing.
    for (float row = 0; row < count.y; ++row) {
        for (float column = 0; column < count.x; ++column) {
            DrawPart(picture, {area.x + column * tile.x, area.y + row * tile.y, tile.x, tile.y},
                     {0, 0, std::min(1.0f, count.x - column), std::min(1.0f, count.y - row)}, color);
        }
    }
}

void Painter::DrawPolygon(const Picture& picture, std::span<const Vertex> corners) {
    drawing_ = picture.name;
    if (Place(corners)) Submit(atlas_.Of(picture, 0), picture.opaque);
}

void Painter::DrawText(const TextLayout& layout, Vec2 topLeft, const TextPaint& paint) {
    // Text under one pixel an em is left out. The test is negated so that a NaN size is left out
    // too.
    if (!(PixelsPerLocalUnit() * layout.FontSize() >= 1)) return;
    // Submitted from back to front: shadow, outline, letters. The shadow is made of the outline's
    // glyphs in the outline's colour, moved by an offset in ems.
    if (paint.shadowOffset != Vec2(0))
        DrawGlyphs(layout, topLeft + paint.shadowOffset * layout.FontSize(), paint, true);
    if (paint.outlineWidth > 0) DrawGlyphs(layout, topLeft, paint, true);
    DrawGlyphs(layout, topLeft, paint, false);
}

float Painter::PixelsPerLocalUnit() const {
    return pixelsPerUnit_ * std::max(glm::length(transform_.x), glm::length(transform_.y));
}

int Painter::Halvings(const Picture& picture, Vec2 drawnSize) const {
    if (picture.columns * picture.rows > kLargestHalved) return 0;
    // The axis with more pixels a texel decides, so a picture squashed one way isn't blurred along
    // the other. Each halving doubles the density: 0.2 becomes 0.4, then 0.8, which makes two.
    const Vec2 unitsPerTexel = glm::abs(drawnSize) / Vec2(picture.columns, picture.rows);
    int halvings = 0;
    for (float density = std::max(unitsPerTexel.x, unitsPerTexel.y) * PixelsPerLocalUnit();
         density < kShimmerDensity && halvings < kMostHalvings; density *= 2) {
        ++halvings;
    }
    return halvings;
}

void Painter::DrawQuad(const Picture& picture, int halvings, const Rect& area, const Rect& part, Color color) {
    const float right = area.x + area.width, top = area.y + area.height;
    const Vertex corners[] = {{{area.x, area.y}, {part.x, part.y}, color},
                              {{right, area.y}, {part.x + part.width, part.y}, color},
                              {{right, top}, {part.x + part.width, part.y + part.height}, color},
                              {{area.x, top}, {part.x, part.y + part.height}, color}};
    // The name must be set before `Submit`, which may count under it. The atlas is asked for the
    // picture only once `Place` has found that it may show.
    drawing_ = picture.name;
    if (Place(corners)) Submit(atlas_.Of(picture, halvings), picture.opaque);
}

void Painter::DrawGlyphs(const TextLayout& layout, Vec2 topLeft, const TextPaint& paint, bool outline) {
    const float em = layout.FontSize();
    GlyphKey key{.pixelSize = GlyphPixels(em * PixelsPerLocalUnit())};
    // The outline's width is in ems: 0.05 at 40 pixels is 2 pixels, stored as 8 quarters.
    if (outline) key.outlineQuarterPixels = static_cast<uint16_t>(std::lround(paint.outlineWidth * key.pixelSize * 4));
    // Measured from the rounded glyph size, so the text keeps its size whichever glyphs it uses.
    const float unitsPerTexel = em / key.pixelSize;
    // Upright text drawn at its own pixel size is moved onto whole pixels, which keeps it sharp.
    const bool snap = transform_.x.y == 0 && transform_.y.x == 0 && key.pixelSize <= kLargestExactGlyph &&
                      transform_.Determinant() != 0;
    // The outline shows through fading letters, so it has to fade faster than they do.
    Color outlineColor = paint.outlineColor;
    // `Place` multiplies by the context's alpha once more, so at 0.5 the letters keep 0.5 and the
    // outline 0.25. The paint's own alpha is squared to the same end.
    outlineColor.a *= paint.top.a * paint.top.a * context_.alpha;

    drawing_ = outline ? "text outline" : "text";
    for (const TextLayout::Glyph& glyph : layout.Glyphs()) {
        // A negative limit shows all. Stopping at the first hidden glyph relies on the layout
        // listing glyphs in the order of their index.
        if (paint.visibleCharacters >= 0 && glyph.index >= paint.visibleCharacters) break;
        Vec2 pen = topLeft + glyph.pen;
        const Vec2 worldPen = transform_ * pen;
        // Two ems in world units, a generous bound, because the glyph's true size is known only
        // from the atlas. Testing first spares the atlas glyphs that are out of view.
        const float reach = 2 * em * PixelsPerLocalUnit() / pixelsPerUnit_;
        if (!Touches(context_.clip.value_or(view_), worldPen - reach, worldPen + reach)) continue;
        if (snap) {
            // The pen's height in pixels above the bottom of the view. At 10.3 the pen moves down
            // by 0.3 pixels, converted back to local units; `snap` has ruled out a zero
            // `transform_.y.y`.
            const float row = (worldPen.y - view_.y) * pixelsPerUnit_;
            pen.y += (std::round(row) - row) / (pixelsPerUnit_ * transform_.y.y);
        }

        key.character = glyph.character;
        const Atlas::Region& region = atlas_.Of(key);
        const auto corner = [&](float right, float up) {
            // The quad reaches half a texel past the glyph on each side: for a size of 20 it runs
            // from -0.5 to 20.5.
            const Vec2 texel = Vec2(right, up) * (region.size + 1.0f) - 0.5f;
            const Vec2 offset = (region.offset + texel) * unitsPerTexel;
            // The slant shifts a corner by its height above the baseline, so the baseline itself
            // stays put.
            return Vertex{pen + Vec2(offset.x + offset.y * paint.slant, offset.y), texel / region.size,
                          outline ? outlineColor : GlyphColor(glyph, paint, offset.y / em)};
        };
        const Vertex corners[] = {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)};
        if (Place(corners)) Submit(region, false);
    }
}

// Colours are premultiplied here. An additive corner gets alpha 0, with which premultiplied
// blending adds the colour and keeps what is behind. Only alpha is clamped, so colours above 1 can
// still brighten. The tests use the bounding box, so a true result may still be for a polygon that
// misses the view or clip.
bool Painter::Place(std::span<const Vertex> corners) {
    polygon_.clear();
    low_ = Vec2(std::numeric_limits<float>::max());
    high_ = -low_;
    bool shows = false;
    for (const Vertex& corner : corners) {
        const Vec2 at = transform_ * corner.position;
        const Color& c = corner.color;
        const float alpha = std::clamp(c.a, 0.0f, 1.0f) * context_.alpha;
        polygon_.push_back(
            {at.x, at.y, corner.uv.x, corner.uv.y, c.r * alpha, c.g * alpha, c.b * alpha, additive_ ? 0 : alpha});
        low_ = glm::min(low_, at);
        high_ = glm::max(high_, at);
        shows |= alpha > 0;
    }
    return shows && high_.x > low_.x && high_.y > low_.y && Touches(view_, low_, high_) &&
           (!context_.clip || Touches(*context_.clip, low_, high_));
}

void Painter::Submit(const Atlas::Region& region, bool opaquePicture) {
    // Blending off costs a draw call wherever it changes, and spares a software rasteriser reading back each pixel
    // under the picture, which on a full-screen backdrop is worth far more.
    bool opaque = opaquePicture;
    // This rewrites `polygon_` in place, so it may run only once for each `Place`. A single corner
    // with alpha below 1 turns blending on, and additive corners, having alpha 0, do so too.
    for (Batch::Vertex& vertex : polygon_) {
        vertex.u = region.corner.x + vertex.u * region.extent.x;
        vertex.v = region.corner.y + vertex.v * region.extent.y;
        opaque &= vertex.a >= 1;
    }
    // With both extremes of its bounds inside the clip the whole polygon is inside, and no cutting
    // is needed.
    if (!context_.hole && (!context_.clip || (context_.clip->Contains(low_) && context_.clip->Contains(high_)))) {
        if (tally_) Count(opaque, polygon_);
        batch_.AddConvex(region.texture, opaque, polygon_);
        return;
    }
    // A fan need not be convex, but each of its triangles is.
    for (size_t i = 2; i < polygon_.size(); ++i) {
        SubmitClipped(region.texture, opaque, {polygon_[0], polygon_[i - 1], polygon_[i]});
    }
}

void Painter::SubmitClipped(unsigned texture, bool opaque, Polygon polygon) {
    if (const auto& clip = context_.clip) {
        // Each axis keeps what lies above the clip's minimum and below its maximum. Cutting an
        // empty polygon leaves it empty.
        for (const Vec2& axis : {Vec2(1, 0), Vec2(0, 1)})
            polygon = Cut(Cut(polygon, clip->Min(), axis), clip->Max(), -axis);
    }
    if (!context_.hole) {
        if (tally_) Count(opaque, polygon);
        return batch_.AddConvex(texture, opaque, polygon);
    }
    // What lies outside the oval is kept. The plane is divided into 64 wedges about the centre,
    // and from each the side of the chord away from the centre is taken. Every piece is thus
    // convex, though the polygon with its hole is not. The hole's edge is made of 64 straight
    // lines.
    const Vec2 centre = context_.hole->Center();
    for (int corner = 0; corner < kOvalCorners; ++corner) {
        const Vec2 from = Spoke(*context_.hole, corner), to = Spoke(*context_.hole, corner + 1);
        const Polygon wedge = Cut(Cut(polygon, centre, LeftOf(from)), centre, -LeftOf(to));
        const Polygon piece = Cut(wedge, centre + from, -LeftOf(to - from));
        if (tally_) Count(opaque, piece);
        batch_.AddConvex(texture, opaque, piece);
    }
}

// Call it only with a tally set. It receives polygons after cutting, so clipped parts aren't
// counted.
void Painter::Count(bool opaque, std::span<const Batch::Vertex> polygon) {
    const std::string what(drawing_);
    tally_->Add(context_.backdrop ? "scenery: " + what : what, polygon, opaque, view_, pixelsPerUnit_);
}
