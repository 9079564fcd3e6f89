#pragma once

#include <cmath>
#include <concepts>
#include <initializer_list>
#include <limits>

namespace engine {

// Scalar helpers in the game's terms: angles in degrees, Lerp clamped, Round half to even.
struct Mathf {
    static constexpr float PI = 3.14159265358979f;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();
    // The smallest positive (denormal) float, not the machine epsilon.
    static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 180.0f / PI;

    // The integer forms are templates so that mixed calls such as Clamp(speed, 0, 1) pick
    // the float form instead of being ambiguous; all-integer calls stay integer.
    static float Abs(float f) { return std::fabs(f); }
    template <std::integral T>
    static T Abs(T v) {
        // The most negative value has no positive twin; saturate instead of overflowing.
        if (v == std::numeric_limits<T>::min() && std::numeric_limits<T>::is_signed) return std::numeric_limits<T>::max();
        return v < 0 ? static_cast<T>(-v) : v;
    }
    static float Min(float a, float b) { return a < b ? a : b; }
    template <std::integral T>
    static T Min(T a, T b) { return a < b ? a : b; }
    static float Max(float a, float b) { return a > b ? a : b; }
    template <std::integral T>
    static T Max(T a, T b) { return a > b ? a : b; }
    // An empty list gives 0.
    static float Min(std::initializer_list<float> values);
    static int Min(std::initializer_list<int> values);
    static float Max(std::initializer_list<float> values);
    static int Max(std::initializer_list<int> values);

    static float Clamp(float v, float min, float max) { return v < min ? min : (v > max ? max : v); }
    template <std::integral T>
    static T Clamp(T v, T min, T max) { return v < min ? min : (v > max ? max : v); }
    static float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
    static float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    // 0 when a == b.
    static float InverseLerp(float a, float b, float value);
    // Interpolates the short way round; the result is not wrapped into [0, 360).
    static float LerpAngle(float a, float b, float t);
    static float MoveTowards(float current, float target, float maxDelta);
    static float MoveTowardsAngle(float current, float target, float maxDelta);
    static float SmoothStep(float from, float to, float t);
    // Critically damped spring; never passes the target. `velocity` carries state.
    static float SmoothDamp(float current, float target, float& velocity, float smoothTime,
                            float maxSpeed, float deltaTime);
    static float SmoothDampAngle(float current, float target, float& velocity, float smoothTime,
                                 float maxSpeed, float deltaTime);
    // t wrapped into [0, length); 0 for a length that is not positive.
    static float Repeat(float t, float length);
    static float PingPong(float t, float length);
    // Shortest signed difference target - current, in (-180, 180].
    static float DeltaAngle(float current, float target);
    static bool Approximately(float a, float b);
    // 1 for zero and positive values, -1 for negative ones.
    static float Sign(float f) { return f >= 0 ? 1.0f : -1.0f; }

    static float Sqrt(float f) { return std::sqrt(f); }
    static float Pow(float f, float p) { return std::pow(f, p); }
    static float Exp(float p) { return std::exp(p); }
    static float Log(float f) { return std::log(f); }
    static float Log(float f, float base) { return std::log(f) / std::log(base); }
    static float Log10(float f) { return std::log10(f); }
    static float Sin(float f) { return std::sin(f); }
    static float Cos(float f) { return std::cos(f); }
    static float Tan(float f) { return std::tan(f); }
    static float Asin(float f) { return std::asin(f); }
    static float Acos(float f) { return std::acos(f); }
    static float Atan(float f) { return std::atan(f); }
    static float Atan2(float y, float x) { return std::atan2(y, x); }
    static float Floor(float f) { return std::floor(f); }
    static float Ceil(float f) { return std::ceil(f); }
    // Halves go to the even neighbour: 2.5 -> 2, 3.5 -> 4, -2.5 -> -2.
    static float Round(float f);

    // Integer conversions never hit undefined behaviour: NaN and infinities give 0 (and log
    // an error, since they mean a fault upstream); finite values beyond int saturate.
    static int RoundToInt(float f);
    static int FloorToInt(float f);
    static int CeilToInt(float f);

    // Smallest power of two >= value; 0 for values <= 0 or beyond the largest int power.
    static int NextPowerOfTwo(int value);
    static int ClosestPowerOfTwo(int value);
    static bool IsPowerOfTwo(int value) { return value > 0 && (value & (value - 1)) == 0; }
};

}  // namespace engine
