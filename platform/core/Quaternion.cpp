#include "platform/core/Quaternion.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr double kDeg2Rad = 3.14159265358979323846 / 180.0;
constexpr double kRad2Deg = 180.0 / 3.14159265358979323846;

// Rotation matrix (row, column) from unit basis columns right, up, forward.
Quaternion FromBasis(const Vector3& r, const Vector3& u, const Vector3& f) {
    float m00 = r.x, m01 = u.x, m02 = f.x;
    float m10 = r.y, m11 = u.y, m12 = f.y;
    float m20 = r.z, m21 = u.z, m22 = f.z;
    float trace = m00 + m11 + m22;
    Quaternion q;
    if (trace > 0) {
        float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return Quaternion::Normalize(q);
}

// Sine and cosine of a half angle in radians. Most rotations built each frame turn about one
// or two axes only, so the common +0 (whose sine is +0 and cosine 1, exactly) skips the
// library; -0 keeps its signed sine from the library.
void HalfSinCos(double h, float& s, float& c) {
    if (h == 0.0 && !std::signbit(h)) {
        s = 0.0f;
        c = 1.0f;
        return;
    }
    s = static_cast<float>(std::sin(h));
    c = static_cast<float>(std::cos(h));
}

float NormalizeDegrees(double deg) {
    // Inside a turn the remainder is the angle itself (exactly, as fmod gives it).
    double r = deg > -360.0 && deg < 360.0 ? deg : std::fmod(deg, 360.0);
    if (r < 0) r += 360.0;
    // Float noise just below a full turn reads back as 0, keeping results in [0, 360).
    if (r >= 360.0 - 1e-4) r = 0;
    return static_cast<float>(r);
}
}  // namespace

Quaternion Quaternion::Euler(float x, float y, float z) {
    auto axis = [](double deg, int which) {
        double h = deg * kDeg2Rad * 0.5;
        float s, c;
        HalfSinCos(h, s, c);
        return Quaternion(which == 0 ? s : 0, which == 1 ? s : 0, which == 2 ? s : 0, c);
    };
    return axis(y, 1) * axis(x, 0) * axis(z, 2);
}

Quaternion Quaternion::AngleAxis(float angleDeg, const Vector3& axis) {
    Vector3 n = axis.normalized();
    if (n == Vector3::zero()) return identity();
    double h = angleDeg * kDeg2Rad * 0.5;
    float s, c;
    HalfSinCos(h, s, c);
    return {n.x * s, n.y * s, n.z * s, c};
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& up) {
    Vector3 f = forward.normalized();
    if (f == Vector3::zero()) return identity();
    Vector3 r = Vector3::Cross(up, f).normalized();
    if (r == Vector3::zero()) return FromToRotation(Vector3::forward(), f);
    Vector3 u = Vector3::Cross(f, r);
    return FromBasis(r, u, f);
}

Quaternion Quaternion::FromToRotation(const Vector3& from, const Vector3& to) {
    Vector3 a = from.normalized(), b = to.normalized();
    if (a == Vector3::zero() || b == Vector3::zero()) return identity();
    float d = Vector3::Dot(a, b);
    if (d < -0.999999f) {
        // Opposite: half a turn about any axis perpendicular to `from`.
        Vector3 axis = Vector3::Cross(Vector3::right(), a);
        if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::up(), a);
        return AngleAxis(180.0f, axis);
    }
    Vector3 c = Vector3::Cross(a, b);
    return Normalize({c.x, c.y, c.z, 1.0f + d});
}

Quaternion Quaternion::Inverse(const Quaternion& q) {
    float n = Dot(q, q);
    if (n < 1e-20f) return identity();
    return {-q.x / n, -q.y / n, -q.z / n, q.w / n};
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return SlerpUnclamped(a, b, std::clamp(t, 0.0f, 1.0f));
}

Quaternion Quaternion::SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    Quaternion e = b;
    float d = Dot(a, b);
    if (d < 0) {  // take the short way round
        e = {-b.x, -b.y, -b.z, -b.w};
        d = -d;
    }
    float wa, wb;
    if (d > 0.9995f) {  // nearly equal: sin(theta) would lose all precision
        wa = 1 - t;
        wb = t;
    } else {
        double theta = std::acos(static_cast<double>(d));
        double s = std::sin(theta);
        wa = static_cast<float>(std::sin((1 - t) * theta) / s);
        wb = static_cast<float>(std::sin(t * theta) / s);
    }
    return Normalize({a.x * wa + e.x * wb, a.y * wa + e.y * wb, a.z * wa + e.z * wb, a.w * wa + e.w * wb});
}

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    float sign = Dot(a, b) < 0 ? -1.0f : 1.0f;
    float wa = 1 - t, wb = t * sign;
    return Normalize({a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb});
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta) {
    float angle = Angle(from, to);
    if (angle == 0) return to;
    return SlerpUnclamped(from, to, std::min(1.0f, maxDegreesDelta / angle));
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
    float d = std::min(std::fabs(Dot(a, b)), 1.0f);
    return d > 1.0f - 1e-6f ? 0.0f : static_cast<float>(std::acos(d) * 2.0 * kRad2Deg);
}

Quaternion Quaternion::Normalize(const Quaternion& q) {
    float m = std::sqrt(Dot(q, q));
    if (!(m > 1e-6f)) return identity();
    return {q.x / m, q.y / m, q.z / m, q.w / m};
}

Vector3 Quaternion::eulerAngles() const {
    Quaternion q = normalized();
    double x2 = q.x, y2 = q.y, z2 = q.z, w2 = q.w;
    // Rows/columns of the rotation matrix; R = Ry * Rx * Rz gives m12 = -sin(pitch).
    double m00 = 1 - 2 * (y2 * y2 + z2 * z2), m01 = 2 * (x2 * y2 - w2 * z2), m02 = 2 * (x2 * z2 + w2 * y2);
    double m10 = 2 * (x2 * y2 + w2 * z2), m11 = 1 - 2 * (x2 * x2 + z2 * z2), m12 = 2 * (y2 * z2 - w2 * x2);
    double m22 = 1 - 2 * (x2 * x2 + y2 * y2);
    double pitch, yaw, roll;
    double s = std::clamp(-m12, -1.0, 1.0);
    if (std::fabs(s) > 0.999999) {
        // Looking straight up or down: yaw and roll share one axis, so put it all in yaw.
        pitch = s > 0 ? 90.0 : -90.0;
        roll = 0;
        yaw = s > 0 ? std::atan2(m01, m00) * kRad2Deg : std::atan2(-m01, m00) * kRad2Deg;
    } else {
        pitch = std::asin(s) * kRad2Deg;
        yaw = std::atan2(m02, m22) * kRad2Deg;
        roll = std::atan2(m10, m11) * kRad2Deg;
    }
    return {NormalizeDegrees(pitch), NormalizeDegrees(yaw), NormalizeDegrees(roll)};
}

void Quaternion::ToAngleAxis(float& angleDeg, Vector3& axis) const {
    Quaternion q = normalized();
    double w = std::clamp(static_cast<double>(q.w), -1.0, 1.0);
    angleDeg = static_cast<float>(2.0 * std::acos(w) * kRad2Deg);
    double s = std::sqrt(1.0 - w * w);
    if (s < 1e-6) {
        axis = Vector3::right();
        return;
    }
    axis = Vector3(static_cast<float>(q.x / s), static_cast<float>(q.y / s), static_cast<float>(q.z / s));
}

}  // namespace engine
