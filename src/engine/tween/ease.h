#pragma once

#include <optional>
#include <string_view>

/// The standard easing shapes. Content names them as they are spelt here.
enum class Ease {
    // clang-format off
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
    // clang-format on
};

/// The progress at time `t`: exactly 0 at or before 0, exactly 1 at or after 1, and free to overshoot between.
float Eased(Ease ease, float t);

std::optional<Ease> EaseNamed(std::string_view name);
