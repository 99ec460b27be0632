#pragma once

#include "engine/ui/widget.h"

struct Picture;

/// A widget that shows a picture, or without one a rectangle of its colour. A picture with a border is sliced:
/// its corners keep their size.
class Sprite : public Widget {
public:
    enum class Type { Auto, Simple, Sliced, Tiled, Fit };
    /// A horizontal fill grows from the left, a vertical one from the bottom, a radial one clockwise from the top.
    enum class Fill { Horizontal, Vertical, Radial };
    enum class Flip { None, Horizontal, Vertical, Both };

    void Describe(Schema& schema) override;

    const std::string& SpriteName() const { return image_; }
    /// A sprite that was given a size keeps it. An empty name shows nothing; an unknown one is a logged error.
    void SetSprite(std::string_view name);
    /// Takes the present picture's size and keeps it. The object's scale is left alone.
    void SetNativeSize();

    /// The part of the picture that is shown, from 0 to 1.
    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount) { fillAmount_ = amount > 0 ? std::min(amount, 1.0f) : 0; }
    void SetFlip(Flip flip) { flip_ = flip; }

    Vec2 Size() const override;
    Rect LocalRect() const override;
    void Draw(Painter& painter) const override;

private:
    void DrawRadial(Painter& painter, const Picture& picture, const Rect& area) const;

    std::string image_;
    const Picture* picture_ = nullptr;
    /// It was never given a picture, not even an empty one.
    bool solid_ = true;
    /// Unless it has a pivot, the picture's own origin is the object's.
    bool keepsOrigin_ = true;
    Type type_ = Type::Auto;
    Fill fill_ = Fill::Horizontal;
    /// The fill grows from the other side, or anticlockwise.
    bool invert_ = false;
    float fillAmount_ = 1;
    Flip flip_ = Flip::None;
    /// Its light is added to what is behind it.
    bool additive_ = false;
};
