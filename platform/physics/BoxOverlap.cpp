#include "platform/physics/BoxOverlap.h"

namespace engine {

bool BoxesOverlap(const btTransform& a, const btVector3& halfA, const btTransform& b, const btVector3& halfB) {
    // Everything in a's frame: r[i][j] is b's axis j seen along a's axis i.
    const btMatrix3x3& ra = a.getBasis();
    const btMatrix3x3& rb = b.getBasis();
    const btVector3 d = b.getOrigin() - a.getOrigin();
    // Most pairs are settled by their spheres: a centre inside the other box's inner sphere
    // is inside the box, and boxes whose outer spheres part are apart.
    const btScalar apart2 = d.length2();
    const btScalar inner = btMax(halfA[halfA.minAxis()], halfB[halfB.minAxis()]);
    if (apart2 <= inner * inner) return true;
    const btScalar outerA2 = halfA.length2(), outerB2 = halfB.length2();
    if (apart2 > outerA2 + outerB2 + 2 * btSqrt(outerA2 * outerB2)) return false;
    btScalar p[3], r[3][3], q[3][3];
    for (int i = 0; i < 3; ++i) {
        const btVector3 axisA = ra.getColumn(i);
        p[i] = axisA.dot(d);
        for (int j = 0; j < 3; ++j) {
            r[i][j] = axisA.dot(rb.getColumn(j));
            q[i][j] = btFabs(r[i][j]);
        }
    }
    for (int i = 0; i < 3; ++i)
        if (btFabs(p[i]) - (halfA[i] + halfB[0] * q[i][0] + halfB[1] * q[i][1] + halfB[2] * q[i][2]) > 0) return false;
    for (int j = 0; j < 3; ++j) {
        const btScalar along = p[0] * r[0][j] + p[1] * r[1][j] + p[2] * r[2][j];
        if (btFabs(along) - (halfA[0] * q[0][j] + halfA[1] * q[1][j] + halfA[2] * q[2][j] + halfB[j]) > 0) return false;
    }
    // Nearly parallel edges give an axis of almost no length, where rounding alone would
    // seem to part boxes that touch: the slack keeps such an axis from deciding.
    const btScalar slack = btScalar(1e-5);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) q[i][j] += slack;
    for (int i = 0; i < 3; ++i) {
        const int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            const int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            const btScalar along = p[i2] * r[i1][j] - p[i1] * r[i2][j];
            const btScalar reach = halfA[i1] * q[i2][j] + halfA[i2] * q[i1][j] + halfB[j1] * q[i][j2] + halfB[j2] * q[i][j1];
            if (btFabs(along) - reach > SIMD_EPSILON) return false;
        }
    }
    return true;
}

}  // namespace engine
