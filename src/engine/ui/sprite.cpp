/*
 * Draws a picture fitted, sliced, tiled or cut down to a fill amount. Describe reads the settings
 * and hands a known image to SetSprite, which looks the picture up. Size and LocalRect then work
 * out the rectangle from that picture and from the size, pivot and flip, and Draw paints within
 * it. The pointer picture_ and the flag solid_ together decide what shows: a picture, a plain
 * rectangle or nothing.
 */
#include "engine/ui/sprite.h"

#include "engine/render/painter.h"
#include "engine/scene/schema.h"

REGISTER_COMPONENT(Sprite);

namespace {

bool HasBorder(const Picture& picture) {
    const Picture::Border& border = picture.border;
    return border.left + border.top + border.right + border.bottom > 0;
}

/// Where the ray from the centre of the unit square, so many turns clockwise from the top, leaves it.
Vec2 OnSquare(float turns) {
    // Sine for x and cosine for y make 0 turns point up and a quarter turn point right.
    const Vec2 ray(std::sin(turns * 2 * kPi), std::cos(turns * 2 * kPi));
    // Dividing by the longer component pushes the ray out to the edge: an eighth of a turn gives
    // (0.71, 0.71), which becomes the corner (1, 1).
    return 0.5f + 0.5f * ray / std::max(std::abs(ray.x), std::abs(ray.y));
}

}  // namespace

void Sprite::Describe(Schema& schema) {
    Widget::Describe(schema);
    schema.Field("type", type_, {"auto", "simple", "sliced", "tiled", "fit"});
    schema.Field("fill", fill_, {"horizontal", "vertical", "radial"});
    schema.Field("flip", flip_, {"none", "horizontal", "vertical", "both"});
    DESCRIBE_FIELDS(image_, fillAmount_, invert_, additive_);
    if (schema.Has("size")) keepsOrigin_ = false;
    // Without an image key solid_ stays true, so the sprite remains a plain rectangle; even an
    // empty name goes on to clear it.
    if (!schema.Has("image")) return;
    if (image_.empty() || Picture::Exists(image_)) {
        SetSprite(image_);
    } else {
        solid_ = false;
        schema.Error(fmt::format("picture \"{}\" is missing", image_));
    }
}

void Sprite::SetSprite(std::string_view name) {
    // The shortcut needs a picture in hand, so a name that found none is looked up again on the
    // next call.
    if (picture_ && name == image_) return;
    solid_ = false;
    image_ = name;
    picture_ = Picture::Find(image_);
}

void Sprite::SetNativeSize() {
    // One that has no size of its own follows its pictures already.
    if (picture_ && GivenSize() != Vec2(-1)) SetSize(picture_->Size());
}

Vec2 Sprite::Size() const {
    const Vec2 given = GivenSize();
    // Decided for each axis by itself: a given size of (200, -1) with a 50 × 40 picture yields
    // (200, 40).
    return glm::mix(given, picture_ ? picture_->Size() : Vec2(0), glm::lessThan(given, Vec2(0)));
}

Rect Sprite::LocalRect() const {
    if (!keepsOrigin_ || HasPivot() || !picture_) return Widget::LocalRect();
    // The origin as a fraction of the picture. A box that starts at (-30, -10) with size 100 × 40
    // gives (0.3, 0.25); flipped horizontally that is (0.7, 0.25), so the rectangle reaches 70 to
    // the left and 30 to the right.
    Vec2 origin = -picture_->box.Min() / picture_->Size();
    if (flip_ == Flip::Horizontal || flip_ == Flip::Both) origin.x = 1 - origin.x;
    if (flip_ == Flip::Vertical || flip_ == Flip::Both) origin.y = 1 - origin.y;
    return Rect::Between(-origin * Size(), (1.0f - origin) * Size());
}

void Sprite::Draw(Painter& painter) const {
    if ((!picture_ && !solid_) || fillAmount_ <= 0) return;
    const Picture& picture = picture_ ? *picture_ : Picture::White();
    const Rect rect = LocalRect();
    Vec2 size = rect.Size();
    // The smaller ratio keeps the proportions: a 200 × 100 picture in a 100 × 100 rectangle is
    // drawn 100 × 50.
    if (type_ == Type::Fit) size = picture.Size() * std::min(size.x / picture.Size().x, size.y / picture.Size().y);

    const Vec2 mirror(flip_ == Flip::Horizontal || flip_ == Flip::Both ? -1 : 1,
                      flip_ == Flip::Vertical || flip_ == Flip::Both ? -1 : 1);
    // Moves the origin to the rectangle's centre before mirroring, so the flip happens in place
    // and turns the direction of the fill too. Everything below is therefore laid out around (0,
    // 0).
    painter.SetTransform(painter.Transform() * Affine::Translation(rect.Center()) * Affine::Scale(mirror));
    painter.SetAdditive(additive_);
    const Rect area = Rect::Around({0, 0}, size);
    if (fill_ == Fill::Radial && fillAmount_ < 1) return DrawRadial(painter, picture, area);

    const int axis = fill_ == Fill::Vertical ? 1 : 0;
    // The shown stretch in fractions of the area. A horizontal fill of 0.25 runs from 0 to 0.25,
    // or inverted from 0.75 to 1; the other axis stays whole.
    Vec2 least(0), most(1);
    if (invert_) {
        least[axis] = 1 - fillAmount_;
    } else {
        most[axis] = fillAmount_;
    }
    // A sliced bar is drawn shorter rather than cut, so that it keeps its rounded end.
    const Rect filled = Rect::Between(area.Min() + least * size, area.Min() + most * size);
    if (type_ == Type::Sliced || (type_ == Type::Auto && HasBorder(picture))) {
        painter.DrawSliced(picture, filled, Tint());
    } else if (type_ == Type::Tiled) {
        painter.DrawTiled(picture, filled, Tint());
    } else if (fillAmount_ < 1) {
        painter.DrawPart(picture, area, Rect::Between(least, most), Tint());
    } else {
        painter.DrawRect(picture, area, Tint());
    }
}

void Sprite::DrawRadial(Painter& painter, const Picture& picture, const Rect& area) const {
    std::vector<Painter::Vertex> fan;
    const auto add = [&](Vec2 uv) {
        // Position and texture place both come from uv, so mirroring it here reverses the sweep
        // without mirroring the image.
        if (invert_) uv.x = 1 - uv.x;
        fan.push_back({area.Min() + uv * area.Size(), uv, Tint()});
    };
    add({0.5f, 0.5f});
    add(OnSquare(0));
    // Adds the square's corners that the sweep has passed, at 1/8, 3/8, 5/8 and 7/8 of a turn. A
    // fill of 0.5 adds two and then ends at the bottom middle. The strict comparison avoids a
    // doubled point when the fill ends exactly on a corner.
    for (float corner = 0.125f; corner < fillAmount_; corner += 0.25f) add(OnSquare(corner));
    add(OnSquare(fillAmount_));
    painter.DrawPolygon(picture, fan);
}
