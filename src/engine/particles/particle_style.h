#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/tween/curve.h"

class Schema;

/// A number that each particle draws for itself; content writes "least most", or one number.
struct Spread {
    float Draw(RandomStream& random) const { return random.Range(least, most); }

    float least = 0;
    float most = 0;
};

bool Parse(std::string_view text, Spread& spread);

/// How a colour changes over a life from 0 to 1.
struct Fading {
    void Describe(Schema& schema);
    Color At(float age) const;

    std::vector<Color> colorOverLife;  // evenly spaced
    Curve alphaOverLife{std::vector<Curve::Key>{{0, 1}, {0.6f, 1}, {1, 0}}};
};

/// What a template says about an emitter and its particles; docs/effects.md explains each field. Times are in
/// seconds, angles in degrees and lengths in the emitter's units.
struct ParticleStyle {
    void Describe(Schema& schema);

    Spread burst;
    float rate = 0;
    float perUnit = 0;
    float duration = 1;
    float delay = 0;
    bool loop = false;
    bool prewarm = false;
    int max = 300;

    Spread circle;
    Vec2 box;
    float direction = 90;
    float spread = 360;
    bool radial = false;
    bool local = false;

    Spread life{0.6f, 0.6f};
    Spread speed;
    Spread size{1, 1};
    Spread angle;
    Spread spin;
    float gravity = 0;
    float drag = 0;
    Vec2 sway;  // reach and Hz

    std::vector<std::string> image;
    bool flipbook = false;
    float fps = 0;
    std::vector<Color> color;
    Curve sizeOverLife = Curve::Constant(1);
    Fading fading;
    float aspect = 1;
    float stretch = 0;
    bool align = false;
    bool additive = false;
};
