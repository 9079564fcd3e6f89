/*
 * Evaluates one curve segment by repeated linear blending over four knots, spaced by the square
 * root of the distance between points. Neighbouring points are blended first, then those results
 * over wider knot spans, and last between t1 and t2. Degenerate spacings are dealt with
 * beforehand, because each blend divides by a knot difference.
 */
#include "platform/spline/CentripetalCatmullRom.h"

#include <cmath>

namespace engine {
namespace {

// Compared with a square root of distance, so it corresponds to points about 1e-8 apart.
constexpr float kMinKnotStep = 1e-4f;

float KnotStep(const Vector3& a, const Vector3& b) { return std::sqrt(Vector3::Distance(a, b)); }

Vector3 Blend(const Vector3& a, float ta, const Vector3& b, float tb, float t) {
    float span = tb - ta;
    return a * ((tb - t) / span) + b * ((t - ta) / span);
}

}  // namespace

Vector3 CentripetalCatmullRom::Evaluate(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3,
                                        float t) {
    float s1 = KnotStep(p1, p2);
    // Without this exit, a2 and the last blend would divide by a near-zero span.
    if (s1 < kMinKnotStep) return Vector3::LerpUnclamped(p1, p2, t);
    // A neighbour on top of its end point carries no direction: mirror the far end instead.
    Vector3 q0 = KnotStep(p0, p1) < kMinKnotStep ? p1 * 2.0f - p2 : p0;
    // With p1 at 0 and p2 at 4, a coincident p3 becomes 8, so its knot step equals s1 instead of
    // zero.
    Vector3 q3 = KnotStep(p2, p3) < kMinKnotStep ? p2 * 2.0f - p1 : p3;
    float t0 = 0.0f;
    float t1 = t0 + KnotStep(q0, p1);
    float t2 = t1 + s1;
    float t3 = t2 + KnotStep(p2, q3);
    float u = t1 + (t2 - t1) * t;
    Vector3 a1 = Blend(q0, t0, p1, t1, u);
    Vector3 a2 = Blend(p1, t1, p2, t2, u);
    Vector3 a3 = Blend(p2, t2, q3, t3, u);
    Vector3 b1 = Blend(a1, t0, a2, t2, u);
    Vector3 b2 = Blend(a2, t1, a3, t3, u);
    return Blend(b1, t1, b2, t2, u);
}

}  // namespace engine
