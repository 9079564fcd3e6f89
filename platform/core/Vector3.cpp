/*
 * Implements the longer Vector3 operations: checked indexing, interpolation, angles, projection
 * and spring smoothing. Most are pure functions of their arguments, with small lengths caught
 * before a division. SmoothDamp is the exception: it keeps its state in the caller's velocity,
 * which must be passed back unchanged on the next step.
 */
#include "platform/core/Vector3.h"

#include <algorithm>
#include <string>

#include "platform/core/Debug.h"
#include "platform/core/Mathf.h"

namespace engine {

namespace {
// Returns a per-thread dummy, reset on each call, so writes through a bad index are discarded.
float& Scratch(int i) {
    Debug::LogError("Vector3 index " + std::to_string(i) + " is out of range; use 0, 1 or 2");
    thread_local float scratch;
    scratch = 0;
    return scratch;
}
}  // namespace

float& Vector3::operator[](int i) {
    switch (i) {
        case 0: return x;
        case 1: return y;
        case 2: return z;
        default: return Scratch(i);
    }
}

float Vector3::operator[](int i) const { return const_cast<Vector3&>(*this)[i]; }

Vector3 Vector3::normalized() const {
    float m = magnitude();
    // A NaN length also fails this comparison and gives zero.
    return m > 1e-5f ? *this / m : zero();
}

float Vector3::Distance(const Vector3& a, const Vector3& b) { return (a - b).magnitude(); }

Vector3 Vector3::Lerp(const Vector3& a, const Vector3& b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

Vector3 Vector3::LerpUnclamped(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * t; }

Vector3 Vector3::MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta) {
    Vector3 d = target - current;
    float dist = d.magnitude();
    if (dist <= maxDistanceDelta || dist == 0) return target;
    return current + d / dist * maxDistanceDelta;
}

float Vector3::Angle(const Vector3& from, const Vector3& to) {
    float denom = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denom < 1e-15f) return 0;
    // Keeps rounding from taking the cosine outside acos's domain, which would yield NaN.
    float c = std::clamp(Dot(from, to) / denom, -1.0f, 1.0f);
    return std::acos(c) * Mathf::Rad2Deg;
}

float Vector3::SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
    float angle = Angle(from, to);
    // Just the sign of the dot product counts, so `axis` need not be unit length. Forward to right
    // about up has the cross product (0, 1, 0), giving +90.
    return Dot(axis, Cross(from, to)) < 0 ? -angle : angle;
}

Vector3 Vector3::Project(const Vector3& v, const Vector3& onNormal) {
    float sqr = onNormal.sqrMagnitude();
    if (sqr < 1e-15f) return zero();
    // Dividing by the squared length lets `onNormal` have any length: (2, 3, 0) onto (0, 2, 0) is
    // 6 / 4 = 1.5 times the normal, or (0, 3, 0).
    return onNormal * (Dot(v, onNormal) / sqr);
}

// A near-zero normal projects to zero, so `v` comes back unchanged.
Vector3 Vector3::ProjectOnPlane(const Vector3& v, const Vector3& planeNormal) { return v - Project(v, planeNormal); }

Vector3 Vector3::ClampMagnitude(const Vector3& v, float maxLength) {
    if (v.sqrMagnitude() > maxLength * maxLength) return v.normalized() * maxLength;
    return v;
}

Vector3 Vector3::Min(const Vector3& a, const Vector3& b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
}

Vector3 Vector3::Max(const Vector3& a, const Vector3& b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
}

Vector3 Vector3::Reflect(const Vector3& direction, const Vector3& normal) {
    return direction - 2 * Dot(normal, direction) * normal;
}

Vector3 Vector3::SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity,
                            float smoothTime, float maxSpeed, float deltaTime) {
    // Written as a negation so that NaN is caught as well as zero and negative steps. The velocity
    // is left as it was.
    if (!(deltaTime > 0)) return current;
    // The floor keeps omega finite when smoothTime is zero or negative.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float k = omega * deltaTime;
    // Polynomial fit of exp(-k), accurate enough for frame-sized steps and cheap.
    float decay = 1.0f / (1.0f + k + 0.48f * k * k + 0.235f * k * k * k);
    // Capping the distance limits the speed. With smoothTime 0.5 and maxSpeed 10 the cap is 5, so
    // a target 100 away is chased through a goal 5 away.
    Vector3 change = ClampMagnitude(current - target, maxSpeed * smoothTime);
    Vector3 goal = current - change;
    // Must be computed before velocity is overwritten on the next line, as both the new velocity
    // and the new position use the old one.
    Vector3 temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    Vector3 out = goal + (change + temp) * decay;
    // Positive when the result lies beyond the real target as seen from `current`. Snapping alone
    // is not enough: leftover velocity would carry the next step past it.
    if (Dot(target - current, out - target) > 0) {
        out = target;
        velocity = zero();
    }
    return out;
}

}  // namespace engine
