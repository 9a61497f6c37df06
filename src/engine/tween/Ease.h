// The standard easing curves. Evaluate maps progress 0..1 to the eased value (which may leave 0..1 for
// elastic and back). Elastic takes an amplitude and a period in seconds (0: 0.3 of the duration);
// back takes an overshoot (NaN: the usual 1.70158).
#pragma once

#include <cmath>
#include <limits>

namespace engine {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

inline constexpr float DEFAULT_OVERSHOOT = 1.70158f;
inline constexpr float UNSET = std::numeric_limits<float>::quiet_NaN();

// `duration` is needed by elastic, whose period is in seconds.
float EaseValue(Ease ease, float progress, float duration = 1, float amplitudeOrOvershoot = UNSET, float period = 0);

}  // namespace engine
