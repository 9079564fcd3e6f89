/*
 * Implements checked indexing, normalising, distance and interpolation for Vector4, treating w
 * like the other three components throughout.
 */
#include "platform/core/Vector4.h"

#include <string>

#include "platform/core/Debug.h"
#include "platform/core/Mathf.h"

namespace engine {

float& Vector4::operator[](int i) {
    switch (i) {
        case 0: return x;
        case 1: return y;
        case 2: return z;
        case 3: return w;
        default: break;
    }
    // Reached only for a bad index, since the valid cases have returned. The dummy below is per
    // thread and zeroed each time, so stray writes do not linger.
    Debug::LogError("Vector4 index " + std::to_string(i) + " is out of range; use 0 to 3");
    thread_local float scratch;
    scratch = 0;
    return scratch;
}

float Vector4::operator[](int i) const { return const_cast<Vector4&>(*this)[i]; }

Vector4 Vector4::normalized() const {
    float m = magnitude();
    return m > 1e-5f ? *this / m : zero();
}

float Vector4::Distance(const Vector4& a, const Vector4& b) { return (a - b).magnitude(); }

// Clamps t to 0..1 and leaves the blend to LerpUnclamped, which extrapolates outside that range.
Vector4 Vector4::Lerp(const Vector4& a, const Vector4& b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

Vector4 Vector4::LerpUnclamped(const Vector4& a, const Vector4& b, float t) { return a + (b - a) * t; }

}  // namespace engine
