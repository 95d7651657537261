#pragma once
#include <string_view>

namespace Engine {

// The named easing curves. Each maps 0 to 0 and 1 to 1; the Back and Elastic
// ones overshoot in between.
enum class Ease {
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
};

// What a tween uses when its builder sets no ease.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// The eased progress for a linear progress t; t is clamped to 0..1.
float ApplyEase(Ease ease, float t);

// The ease of a data-file name ("OutQuad"); an unknown name is logged and
// gives the default ease, so a typo in a table never stops an animation.
Ease ParseEase(std::string_view name);

}  // namespace Engine
