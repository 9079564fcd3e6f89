/*
 * Float and integer helpers for ranges, angles in degrees, smoothing, rounding and powers of two.
 * The angle functions build on DeltaAngle, which wraps through Repeat, and the conversions to int
 * share ToIntSafely. Degenerate input such as an empty list, equal bounds or a length of zero gets
 * a fixed result before it can reach a division or an undefined call.
 */
#include "platform/core/Mathf.h"

#include <algorithm>
#include <climits>

#include "platform/core/Debug.h"

namespace engine {

namespace {
template <typename T>
T MinOf(std::initializer_list<T> values) {
    // std::min of an empty list is undefined, so an empty list gives zero.
    return values.size() == 0 ? T{} : std::min(values);
}
template <typename T>
T MaxOf(std::initializer_list<T> values) {
    return values.size() == 0 ? T{} : std::max(values);
}

// Converting a float outside int's range is undefined in C++, so such values are clamped first.
int ToIntSafely(float f, const char* what) {
    if (!std::isfinite(f)) {
        Debug::LogError(std::string("Mathf.") + what + " of a NaN or infinite value; returning 0");
        return 0;
    }
    // 2147483648 is exactly representable; anything at or above it is out of range.
    if (f >= 2147483648.0f) return INT_MAX;
    // -2147483648 itself fits an int and goes on to the cast.
    if (f < -2147483648.0f) return INT_MIN;
    return static_cast<int>(f);
}
}  // namespace

float Mathf::Min(std::initializer_list<float> values) { return MinOf(values); }
int Mathf::Min(std::initializer_list<int> values) { return MinOf(values); }
float Mathf::Max(std::initializer_list<float> values) { return MaxOf(values); }
int Mathf::Max(std::initializer_list<int> values) { return MaxOf(values); }

float Mathf::InverseLerp(float a, float b, float value) {
    if (a == b) return 0;
    return Clamp01((value - a) / (b - a));
}

float Mathf::LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

float Mathf::MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

float Mathf::MoveTowardsAngle(float current, float target, float maxDelta) {
    float delta = DeltaAngle(current, target);
    // Within reach, the target is returned as given; otherwise the result continues from `current`
    // unwrapped. From 350 to 10 the delta is 20: a step of 30 returns 10, a step of 5 returns 355.
    if (-maxDelta < delta && delta < maxDelta) return target;
    return MoveTowards(current, current + delta, maxDelta);
}

float Mathf::SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    t = t * t * (3.0f - 2.0f * t);
    return from + (to - from) * t;
}

// Moves like a critically damped spring. `velocity` is state between calls, so the caller must
// keep it and pass it back each step.
float Mathf::SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                        float deltaTime) {
    // A zero, negative or NaN step changes neither the value nor the velocity.
    if (!(deltaTime > 0)) return current;
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float k = omega * deltaTime;
    // Polynomial fit of exp(-k), accurate enough for frame-sized steps and cheap.
    float decay = 1.0f / (1.0f + k + 0.48f * k * k + 0.235f * k * k * k);
    // Limiting the distance still to cover is what limits the speed; `goal` then lies nearer than
    // the target.
    float maxChange = maxSpeed * smoothTime;
    float change = Clamp(current - target, -maxChange, maxChange);
    float goal = current - change;
    float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float out = goal + (change + temp) * decay;
    // The step has passed the target, so it stops there, and clearing the velocity prevents a
    // swing back.
    if ((target - current > 0) == (out > target)) {
        out = target;
        velocity = 0;
    }
    return out;
}

float Mathf::SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                             float deltaTime) {
    return SmoothDamp(current, current + DeltaAngle(current, target), velocity, smoothTime, maxSpeed, deltaTime);
}

float Mathf::Repeat(float t, float length) {
    if (!(length > 0)) return 0;
    // floor rounds down for negative t too, so -30 with length 360 gives 330.
    float r = t - std::floor(t / length) * length;
    // Rounding can land exactly on length for tiny negative t; keep the half-open range.
    return r >= length ? 0.0f : Clamp(r, 0.0f, length);
}

float Mathf::PingPong(float t, float length) {
    if (!(length > 0)) return 0;
    t = Repeat(t, length * 2.0f);
    // With length 3, t = 4 is one past the turn and gives 2.
    return length - std::fabs(t - length);
}

float Mathf::DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    // The shorter turn, above -180 and up to 180: from 10 to 350 the wrapped 340 becomes -20.
    return delta > 180.0f ? delta - 360.0f : delta;
}

bool Mathf::Approximately(float a, float b) {
    // The tolerance grows with the larger magnitude; the Epsilon term keeps it above zero near 0.
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
}

float Mathf::Round(float f) {
    if (!std::isfinite(f)) return f;
    float r = std::round(f);  // halves away from zero
    // Exact halves go to the even neighbour: 2.5 gives 2 * round(1.25) = 2, and 3.5 gives 2 *
    // round(1.75) = 4.
    if (std::fabs(f - std::trunc(f)) == 0.5f) r = 2.0f * std::round(f * 0.5f);
    return r;
}

int Mathf::RoundToInt(float f) { return ToIntSafely(Round(f), "RoundToInt"); }
int Mathf::FloorToInt(float f) { return ToIntSafely(std::floor(f), "FloorToInt"); }
int Mathf::CeilToInt(float f) { return ToIntSafely(std::ceil(f), "CeilToInt"); }

int Mathf::NextPowerOfTwo(int value) {
    // 1 << 30 is the largest power of two an int holds; beyond it the result is 0.
    if (value <= 0 || value > (1 << 30)) return 0;
    // Subtracting one lets a power of two map to itself. The shifts then fill every bit below the
    // highest: 5 becomes 4, then 7, and returns 8.
    unsigned v = static_cast<unsigned>(value) - 1;
    v |= v >> 1;
    v |= v >> 2;
    v |= v >> 4;
    v |= v >> 8;
    v |= v >> 16;
    return static_cast<int>(v + 1);
}

int Mathf::ClosestPowerOfTwo(int value) {
    if (value <= 0) return 0;
    if (value >= (1 << 30)) return 1 << 30;
    int next = NextPowerOfTwo(value);
    int prev = next >> 1;
    // A tie goes up: 6 lies midway between 4 and 8 and gives 8, while 5 gives 4.
    return (next - value) > (value - prev) ? prev : next;
}

}  // namespace engine
