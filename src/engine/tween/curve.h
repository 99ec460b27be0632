#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/tween/ease.h"

/// A value over time from 0 to 1: a standard ease, or a smooth line through authored keys that never swings past them.
///
/// Content writes an ease's name ("OutBack"), `time:value` keys ("0:0 0.6:1.2 1:1"), or bare values that are spread
/// evenly ("0 1 0"; one value is a constant). A curve that nobody set is linear.
class Curve {
public:
    struct Key {
        float time;
        float value;
    };

    Curve(Ease ease = Ease::Linear) : ease_(ease) {}
    /// The keys' times must rise.
    explicit Curve(std::vector<Key> keys);

    static Curve Constant(float value) { return Curve(std::vector<Key>{{0, value}}); }
    static std::optional<Curve> Parse(std::string_view text);

    /// Holds the first and last values outside the keys.
    float Evaluate(float time) const;

private:
    Ease ease_ = Ease::Linear;
    std::vector<Key> keys_;
    std::vector<float> slopes_;
};

/// These make curves and eases usable as template fields.
bool Parse(std::string_view text, Curve& curve);
bool Parse(std::string_view text, Ease& ease);
