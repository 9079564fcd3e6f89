/*
 * Turns linear progress into eased progress with one stateless function. EvaluateEase settles the
 * end points and the default parameters first, then picks a closed formula by ease. Bounce and
 * elastic curves come from the helpers above it, and their In forms are the Out shapes with time
 * and value mirrored. Most InOut forms squeeze the two shapes into half the time and half the
 * height, meeting at 0.5.
 */
#include "platform/tween/Ease.h"

#include <cmath>

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kHalfPi = kPi * 0.5f;
constexpr float kTwoPi = kPi * 2.0f;

// Four parabolas joined where they touch 1. Since n equals d squared, the first reaches 1 at t =
// 1/d. The second is centred on 1.5/d with its low point at 0.75; at its edges, 0.5/d away, n * t
// * t adds 0.25 and gives 1 again. The later arcs follow the same pattern with lows of 0.9375 and
// 0.984375, and the last ends at exactly 1 for t = 1.
float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// Elastic eases ring around the end value; an amplitude above 1 rings wider, and the phase
// shift keeps the curve through 0 and 1 for any amplitude.
struct Elastic {
    float amplitude, period, shift;
    Elastic(float a, float p, float defaultPeriod) {
        period = p > 0.0f ? p : defaultPeriod;
        // An amplitude below 1 would put 1/a outside the domain of asin and give NaN, so it is
        // raised to 1. There asin(1) is a quarter turn, hence period / 4.
        if (a < 1.0f) {
            amplitude = 1.0f;
            shift = period / 4.0f;
        } else {
            amplitude = a;
            // Chosen so that amplitude * sin(shift * 2π / period) is 1. Wave(0) is then -1 and
            // InWave(0) is 1, which makes the Out curve start at 0 and the In curve end at 1.
            shift = period / kTwoPi * std::asin(1.0f / a);
        }
    }
    // Decaying oscillation `u` after the end value is first reached (Out side).
    float Wave(float u) const {
        return amplitude * std::pow(2.0f, -10.0f * u) * std::sin((u - shift) * kTwoPi / period);
    }
    // Growing oscillation `u` before the value leaves the start (In side, time runs backwards).
    float InWave(float u) const {
        return amplitude * std::pow(2.0f, -10.0f * u) * std::sin((u + shift) * kTwoPi / period);
    }
};

}  // namespace

float EvaluateEase(Ease ease, float t, float parameter, float period) {
    // The end points are returned exactly because some formulas only come close: OutExpo at 1
    // would give 1 - 2^-10, about 0.999. Past these two lines t lies strictly between 0 and 1,
    // which also keeps the square roots of the Circ eases real.
    if (!(t > 0.0f)) return 0.0f;  // also NaN
    if (t >= 1.0f) return 1.0f;
    // NaN marks "not given", and it never equals itself, so isnan is the only workable test. An
    // explicit 0 therefore remains a real value: Back with no overshoot.
    const bool own = std::isnan(parameter);
    const float s = own ? kDefaultOvershoot : parameter;  // Back
    const float a = own ? 1.0f : parameter;               // Elastic
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1.0f - std::cos(t * kHalfPi);
        case Ease::OutSine: return std::sin(t * kHalfPi);
        case Ease::InOutSine: return -0.5f * (std::cos(kPi * t) - 1.0f);
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return -t * (t - 2.0f);
        case Ease::InOutQuad: return t < 0.5f ? 2.0f * t * t : -1.0f + (4.0f - 2.0f * t) * t;
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: {
            float u = t - 1.0f;
            return u * u * u + 1.0f;
        }
        case Ease::InOutCubic: {
            if (t < 0.5f) return 4.0f * t * t * t;
            float u = 2.0f * t - 2.0f;
            return 0.5f * u * u * u + 1.0f;
        }
        case Ease::InQuart: return t * t * t * t;
        case Ease::OutQuart: {
            float u = t - 1.0f;
            return 1.0f - u * u * u * u;
        }
        case Ease::InOutQuart: {
            if (t < 0.5f) return 8.0f * t * t * t * t;
            float u = t - 1.0f;
            return 1.0f - 8.0f * u * u * u * u;
        }
        case Ease::InQuint: return t * t * t * t * t;
        case Ease::OutQuint: {
            float u = t - 1.0f;
            return u * u * u * u * u + 1.0f;
        }
        case Ease::InOutQuint: {
            if (t < 0.5f) return 16.0f * t * t * t * t * t;
            float u = 2.0f * t - 2.0f;
            return 0.5f * u * u * u * u * u + 1.0f;
        }
        case Ease::InExpo: return std::pow(2.0f, 10.0f * (t - 1.0f));
        case Ease::OutExpo: return 1.0f - std::pow(2.0f, -10.0f * t);
        case Ease::InOutExpo:
            return t < 0.5f ? 0.5f * std::pow(2.0f, 20.0f * t - 10.0f)
                            : 1.0f - 0.5f * std::pow(2.0f, -20.0f * t + 10.0f);
        case Ease::InCirc: return 1.0f - std::sqrt(1.0f - t * t);
        case Ease::OutCirc: {
            float u = t - 1.0f;
            return std::sqrt(1.0f - u * u);
        }
        case Ease::InOutCirc: {
            if (t < 0.5f) return 0.5f * (1.0f - std::sqrt(1.0f - 4.0f * t * t));
            float u = 2.0f * t - 2.0f;
            return 0.5f * (std::sqrt(1.0f - u * u) + 1.0f);
        }
        case Ease::InElastic: return Elastic(a, period, 0.3f).InWave(1.0f - t);
        case Ease::OutElastic: return Elastic(a, period, 0.3f).Wave(t) + 1.0f;
        case Ease::InOutElastic: {
            Elastic e(a, period, 0.45f);
            // Each half runs the ringing on a doubled clock, mirrored around the middle.
            if (t < 0.5f) return 0.5f * e.InWave(1.0f - 2.0f * t);
            return 0.5f * e.Wave(2.0f * t - 1.0f) + 1.0f;
        }
        // Negative while t < s / (s + 1), about 0.63 by default, which is the pull backwards: t =
        // 0.5 gives about -0.088.
        case Ease::InBack: return t * t * ((s + 1.0f) * t - s);
        case Ease::OutBack: {
            float u = t - 1.0f;
            return u * u * ((s + 1.0f) * u + s) + 1.0f;
        }
        case Ease::InOutBack: {
            // Each half is drawn at half height, which would halve the overshoot too. The larger
            // factor, about 2.59 by default, brings the dip back to about 0.1.
            float k = s * 1.525f;
            if (t < 0.5f) {
                float u = 2.0f * t;
                return 0.5f * u * u * ((k + 1.0f) * u - k);
            }
            float u = 2.0f * t - 2.0f;
            return 0.5f * (u * u * ((k + 1.0f) * u + k) + 2.0f);
        }
        case Ease::InBounce: return 1.0f - OutBounce(1.0f - t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? 0.5f * (1.0f - OutBounce(1.0f - 2.0f * t)) : 0.5f * OutBounce(2.0f * t - 1.0f) + 0.5f;
    }
    // Reached only by a value outside the enumerators, which then plays as linear.
    return t;
}

}  // namespace engine
