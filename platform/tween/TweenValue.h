#pragma once

#include <cmath>

#include "platform/core/Quaternion.h"

namespace engine {

// How a tween interpolates, offsets and measures a value of type T. The general form fits any
// type with +, - and * float (float, vectors, colours); a type without a `magnitude()` has no
// distance, so it cannot be tweened by speed. Specialise it for types that need another rule.
template <class T>
struct TweenValue {
    static T Lerp(const T& a, const T& b, float t) { return a + (b - a) * t; }
    static T Add(const T& a, const T& b) { return a + b; }
    // `by` the change from a to b, `times` times over (incremental loops).
    static T Offset(const T& a, const T& b, int times) { return (b - a) * static_cast<float>(times); }
    // Negative when the type has no notion of distance.
    static float Distance(const T& a, const T& b) {
        if constexpr (requires { (b - a).magnitude(); }) {
            return (b - a).magnitude();
        } else if constexpr (requires { std::fabs(b - a); }) {
            return static_cast<float>(std::fabs(b - a));
        } else {
            return -1.0f;
        }
    }
};

// Rotations: the shortest way between two orientations, and a relative end is the start turned
// further by the given rotation.
template <>
struct TweenValue<Quaternion> {
    static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t) {
        return Quaternion::SlerpUnclamped(a, b, t);
    }
    static Quaternion Add(const Quaternion& a, const Quaternion& b) { return a * b; }
    static Quaternion Offset(const Quaternion& a, const Quaternion& b, int times) {
        Quaternion step = Quaternion::Inverse(a) * b, r = Quaternion::identity();
        for (int i = 0; i < times; ++i) r = r * step;
        return r;
    }
    static float Distance(const Quaternion& a, const Quaternion& b) { return Quaternion::Angle(a, b); }
};

}  // namespace engine
