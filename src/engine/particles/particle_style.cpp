/*
 * Reads the settings of emitters and ribbons from a template and blends a colour for a given age.
 */
#include "engine/particles/particle_style.h"

#include "engine/scene/schema.h"

bool Parse(std::string_view text, Spread& spread) {
    Vec2 ends;
    if (!Parse(text, ends)) return false;
    spread = {ends.x, ends.y};
    return true;
}

void Fading::Describe(Schema& schema) {
    DESCRIBE_FIELDS(colorOverLife, alphaOverLife);
}

Color Fading::At(float age) const {
    Color color;
    if (!colorOverLife.empty()) {
        const size_t last = colorOverLife.size() - 1;
        // With three colours `last` is 2, so an age of 0.75 gives 1.5: halfway from the second
        // colour to the third. At age 1 `from` is already `last`, and the `std::min` below keeps
        // the other index inside the list.
        const float at = Clamp01(age) * last;
        const auto from = static_cast<size_t>(at);
        color = Lerp(colorOverLife[from], colorOverLife[std::min(from + 1, last)], at - from);
    }
    color.a *= Clamp01(alphaOverLife.Evaluate(age));
    return color;
}

void ParticleStyle::Describe(Schema& schema) {
    DESCRIBE_FIELDS(burst, rate, perUnit, duration, delay, loop, prewarm, max);
    DESCRIBE_FIELDS(circle, box, direction, spread, radial, local);
    DESCRIBE_FIELDS(life, speed, size, angle, spin, gravity, drag, sway);
    DESCRIBE_FIELDS(image, flipbook, fps, color, sizeOverLife, aspect, stretch, align, additive);
    fading.Describe(schema);
    if (duration <= 0 || life.least <= 0 || life.most <= 0) schema.Error("duration and life must be above 0");
}
