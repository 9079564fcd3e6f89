/*
 * Implements the Vector2 operations that need more than a line of arithmetic or depend on Debug
 * and Mathf. Lengths and angles build on magnitude and Dot from the header, and SmoothDamp borrows
 * the Vector3 version. Near-zero lengths are caught before dividing, so normalized and Angle give
 * zero for them.
 */
#include "platform/core/Vector2.h"

#include <algorithm>
#include <string>

#include "platform/core/Debug.h"
#include "platform/core/Mathf.h"

namespace engine {

float& Vector2::operator[](int i) {
    if (i == 0) return x;
    if (i == 1) return y;
    Debug::LogError("Vector2 index " + std::to_string(i) + " is out of range; use 0 or 1");
    // One per thread, so bad indices on two threads do not race. It is cleared on each use so that
    // an earlier stray write is not read back.
    thread_local float scratch;
    scratch = 0;
    return scratch;
}

float Vector2::operator[](int i) const { return const_cast<Vector2&>(*this)[i]; }

Vector2 Vector2::normalized() const {
    float m = magnitude();
    return m > 1e-5f ? *this / m : zero();
}

float Vector2::Distance(const Vector2& a, const Vector2& b) { return (a - b).magnitude(); }

Vector2 Vector2::Lerp(const Vector2& a, const Vector2& b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

Vector2 Vector2::LerpUnclamped(const Vector2& a, const Vector2& b, float t) { return a + (b - a) * t; }

Vector2 Vector2::MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta) {
    Vector2 d = target - current;
    float dist = d.magnitude();
    // The zero test still matters when maxDistanceDelta is negative, as it prevents 0 / 0 below. A
    // negative delta otherwise moves away from the target.
    if (dist <= maxDistanceDelta || dist == 0) return target;
    // From (0, 0) towards (3, 4) with a delta of 2, dist is 5 and the result is (1.2, 1.6).
    return current + d / dist * maxDistanceDelta;
}

float Vector2::Angle(const Vector2& from, const Vector2& to) {
    float denom = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denom < 1e-15f) return 0;
    // Rounding can push the ratio just past 1, where acos returns NaN, hence the clamp.
    return std::acos(Mathf::Clamp(Dot(from, to) / denom, -1.0f, 1.0f)) * Mathf::Rad2Deg;
}

float Vector2::SignedAngle(const Vector2& from, const Vector2& to) {
    float angle = Angle(from, to);
    // The sign is that of the 2D cross product: (1, 0) to (0, -1) gives -1, so -90 degrees.
    // Opposite vectors have a cross product of 0 and give +180.
    return from.x * to.y - from.y * to.x < 0 ? -angle : angle;
}

Vector2 Vector2::ClampMagnitude(const Vector2& v, float maxLength) {
    if (v.sqrMagnitude() > maxLength * maxLength) return v.normalized() * maxLength;
    return v;
}

Vector2 Vector2::Min(const Vector2& a, const Vector2& b) { return {std::min(a.x, b.x), std::min(a.y, b.y)}; }
Vector2 Vector2::Max(const Vector2& a, const Vector2& b) { return {std::max(a.x, b.x), std::max(a.y, b.y)}; }

Vector2 Vector2::Reflect(const Vector2& direction, const Vector2& normal) {
    // `normal` must have unit length. (1, -1) against (0, 1) has a dot product of -1 and reflects
    // to (1, 1).
    return direction - 2 * Dot(normal, direction) * normal;
}

Vector2 Vector2::SmoothDamp(const Vector2& current, const Vector2& target, Vector2& velocity, float smoothTime,
                            float maxSpeed, float deltaTime) {
    // A Vector3& cannot bind to a Vector2, so the velocity goes through a local and is copied back
    // afterwards. z stays 0 throughout.
    Vector3 v = velocity;
    Vector2 out = Vector3::SmoothDamp(current, target, v, smoothTime, maxSpeed, deltaTime);
    velocity = v;
    return out;
}

}  // namespace engine
