#pragma once

#include <limits>

namespace engine {

// The shape of a tween's progress over one loop. Each family has an In (slow start), Out
// (slow end) and InOut form. A custom curve (Tween::SetEase with a function) overrides these.
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
};

// What a tween uses when nothing else is set.
inline constexpr Ease kDefaultEase = Ease::OutQuad;
// Back eases overshoot by this much unless told otherwise (about 10 %).
inline constexpr float kDefaultOvershoot = 1.70158f;
// Stands for "the family's own value" of the ease parameter: the overshoot above for Back,
// amplitude 1 for Elastic.
inline constexpr float kEaseDefaultParameter = std::numeric_limits<float>::quiet_NaN();

// Eased progress for `t` in [0, 1]; 0 maps to 0 and 1 to 1 for every ease. `overshootOrAmplitude`
// is the overshoot of the Back eases and the amplitude of the Elastic ones (below 1 counts as 1);
// `period` is the Elastic period, 0 for the usual 0.3 (0.45 for InOut).
float EvaluateEase(Ease ease, float t, float overshootOrAmplitude = kEaseDefaultParameter, float period = 0.0f);

}  // namespace engine
