#pragma once

#include <optional>

#include "engine/core/math.h"

/// What an object hands down to everything drawn on it and below it. A camera draws by rising `group`, then rising
/// `order`, then falling z (smaller is nearer), then in tree order.
struct DrawContext {
    int group = 0;  ///< In the UI, the panel's depth.
    int order = 0;  ///< In the UI, the widget's depth.
    float alpha = 1;
    bool visible = true;
    std::optional<Rect> clip;         ///< Only what is inside is drawn. In world space.
    std::optional<Rect> hole;         ///< Only what is outside its oval is drawn. In world space.
    std::optional<Color> actorColor;  ///< Stands in for the material colour of meshes.
    bool backdrop = false;            ///< Scenery that stands still while the camera does: see `Backdrop`.
    Vec3 shift{0, 0, 0};              ///< Moves what is drawn, not what stands: see `DrawShift`.
    Color shade{1, 1, 1, 1};          ///< Multiplies the colour of meshes.

    /// Narrows `clip` to what it shares with this rectangle.
    void ClipTo(const Rect& rect) {
        const Rect outer = clip.value_or(rect);
        const Vec2 least = glm::max(outer.Min(), rect.Min());
        clip = Rect::Between(least, glm::max(least, glm::min(outer.Max(), rect.Max())));
    }
};
