#include "platform/render/Frustum.h"

#include "platform/render/Camera.h"

namespace engine {

Frustum::Frustum(const Camera& camera) {
    // Corners from the camera's own inverse projection, so perspective and orthographic
    // volumes come out of the same code.
    Vector3 viewport[8], c[8];
    const float depth[2] = {camera.nearClipPlane, camera.farClipPlane};
    for (int i = 0; i < 8; ++i) viewport[i] = {(i & 1) ? 1.0f : 0.0f, (i & 2) ? 1.0f : 0.0f, depth[(i & 4) ? 1 : 0]};
    camera.ViewportToWorldPoints(viewport, c);
    Vector3 centre = Vector3::zero();
    for (const Vector3& p : c) centre += p;
    centre = centre * 0.125f;
    // Faces as three corner indices each: near, far, left, right, bottom, top.
    const int faces[6][3] = {{0, 1, 2}, {4, 5, 6}, {0, 2, 4}, {1, 3, 5}, {0, 1, 4}, {2, 3, 6}};
    for (int f = 0; f < 6; ++f) {
        const Vector3 &a = c[faces[f][0]], &b = c[faces[f][1]], &d = c[faces[f][2]];
        Vector3 n = Vector3::Cross(b - a, d - a).normalized();
        float dist = -Vector3::Dot(n, a);
        if (Vector3::Dot(n, centre) + dist < 0) {
            n = n * -1.0f;
            dist = -dist;
        }
        planes_[f] = {n, dist};
    }
}

bool Frustum::Intersects(const Bounds& box) const {
    const Vector3 c = box.center(), e = box.extents();
    for (const Plane& p : planes_) {
        // The box corner furthest along the plane's inward normal.
        const Vector3 far{c.x + (p.normal.x >= 0 ? e.x : -e.x), c.y + (p.normal.y >= 0 ? e.y : -e.y),
                          c.z + (p.normal.z >= 0 ? e.z : -e.z)};
        if (Vector3::Dot(p.normal, far) + p.distance < 0) return false;
    }
    return true;
}

}  // namespace engine
