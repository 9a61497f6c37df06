/*
 * Maps an ease and a progress to a value through one switch, without any state. Most curves are a
 * single formula, with the InOut kinds split at one half; bounce and elastic use the helpers above
 * the switch. The argument `amount` is the amplitude for elastic and the overshoot for back, and
 * the other curves ignore it.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <numbers>

namespace engine {
namespace {

constexpr float PI = std::numbers::pi_v<float>;

// Four parabolas, each shifted along time and lifted to touch 1 at its borders. The second dips to
// 0.75 at t = 1.5 / 2.75, and the last ends at 7.5625 * (0.125 / 2.75)^2 + 0.984375 = 1.
float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) return t -= 1.5f / d, n * t * t + 0.75f;
    if (t < 2.5f / d) return t -= 2.25f / d, n * t * t + 0.9375f;
    return t -= 2.625f / d, n * t * t + 0.984375f;
}

// The elastic curves on time in seconds, so that the period keeps its meaning whatever the duration.
float Elastic(Ease ease, float t, float duration, float amplitude, float period) {
    // The ends are set outright because the decay only falls to 2^-10, so the wave could stop
    // slightly off 0 or 1.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    if (duration <= 0) duration = 1;
    // For a duration of 2 the period is 0.6, or 0.9 for InOutElastic.
    if (period <= 0) period = duration * (ease == Ease::InOutElastic ? 0.45f : 0.3f);
    float s;
    // Below 1, asin(1 / amplitude) has no value. NaN fails every comparison, so it is tested by
    // itself.
    if (std::isnan(amplitude) || amplitude < 1) {
        amplitude = 1;
        s = period / 4;
    } else {
        // The shift makes amplitude * sin(-s * 2 * PI / period) equal -1, so that the wave joins
        // its end value. With amplitude 2, asin(0.5) is PI / 6 and s is period / 12.
        s = period / (2 * PI) * std::asin(1 / amplitude);
    }
    const float time = t * duration;
    switch (ease) {
        case Ease::InElastic: {
            const float u = time / duration - 1;
            return -(amplitude * std::pow(2.f, 10 * u) * std::sin((u * duration - s) * (2 * PI) / period));
        }
        case Ease::OutElastic: return amplitude * std::pow(2.f, -10 * t) * std::sin((time - s) * (2 * PI) / period) + 1;
        default: {
            // u runs from -1 to 1: the wave grows up to the middle and dies away after it. Both
            // halves give 0.5 at u = 0.
            const float u = 2 * t - 1;
            const float wave = std::sin((u * duration - s) * (2 * PI) / period);
            if (u < 0) return -0.5f * amplitude * std::pow(2.f, 10 * u) * wave;
            return amplitude * std::pow(2.f, -10 * u) * wave * 0.5f + 1;
        }
    }
}

}  // namespace

float EaseValue(Ease ease, float t, float duration, float amount, float period) {
    const float s = std::isnan(amount) ? DEFAULT_OVERSHOOT : amount;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1 - std::cos(t * PI / 2);
        case Ease::OutSine: return std::sin(t * PI / 2);
        case Ease::InOutSine: return -(std::cos(PI * t) - 1) / 2;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return t * (2 - t);
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.f) / 2;
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: return 1 - std::pow(1 - t, 3.f);
        case Ease::InOutCubic: return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.f) / 2;
        case Ease::InQuart: return std::pow(t, 4.f);
        case Ease::OutQuart: return 1 - std::pow(1 - t, 4.f);
        case Ease::InOutQuart: return t < 0.5f ? 8 * std::pow(t, 4.f) : 1 - std::pow(-2 * t + 2, 4.f) / 2;
        case Ease::InQuint: return std::pow(t, 5.f);
        case Ease::OutQuint: return 1 - std::pow(1 - t, 5.f);
        case Ease::InOutQuint: return t < 0.5f ? 16 * std::pow(t, 5.f) : 1 - std::pow(-2 * t + 2, 5.f) / 2;
        // Without the test the curve would start at 2^-10 and not at 0.
        case Ease::InExpo: return t <= 0 ? 0 : std::pow(2.f, 10 * t - 10);
        case Ease::OutExpo: return t >= 1 ? 1 : 1 - std::pow(2.f, -10 * t);
        case Ease::InOutExpo:
            if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
            return t < 0.5f ? std::pow(2.f, 20 * t - 10) / 2 : (2 - std::pow(2.f, -20 * t + 10)) / 2;
        // The max keeps rounding, or progress outside 0..1, from giving the root a negative
        // number.
        case Ease::InCirc: return 1 - std::sqrt(std::max(0.f, 1 - t * t));
        case Ease::OutCirc: return std::sqrt(std::max(0.f, 1 - (t - 1) * (t - 1)));
        case Ease::InOutCirc:
            return t < 0.5f ? (1 - std::sqrt(std::max(0.f, 1 - 4 * t * t))) / 2
                            : (std::sqrt(std::max(0.f, 1 - std::pow(-2 * t + 2, 2.f))) + 1) / 2;
        case Ease::InElastic:
        case Ease::OutElastic:
        case Ease::InOutElastic: return Elastic(ease, t, duration, amount, period);
        // Dips below 0 first: at t = 0.5 with the default overshoot it gives about -0.088.
        case Ease::InBack: return t * t * ((s + 1) * t - s);
        case Ease::OutBack: {
            const float u = t - 1;
            return u * u * ((s + 1) * u + s) + 1;
        }
        case Ease::InOutBack: {
            const float k = s * 1.525f;
            // The halves meet at 0.5 whatever k is.
            return t < 0.5f ? (std::pow(2 * t, 2.f) * ((k + 1) * 2 * t - k)) / 2
                            : (std::pow(2 * t - 2, 2.f) * ((k + 1) * (t * 2 - 2) + k) + 2) / 2;
        }
        // The other bounces are OutBounce mirrored, or two half-size copies joined at 0.5.
        case Ease::InBounce: return 1 - OutBounce(1 - t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce: return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
    }
    return t;
}

}  // namespace engine
