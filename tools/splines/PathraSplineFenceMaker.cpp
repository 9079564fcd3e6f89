/*
 * Builds a strip of quads from the spline's control points, using two vertices per column: bottom
 * at even indices, top at odd ones. Texture coordinates and triangles both rely on that
 * interleaving. The shared base supplies the points and takes the finished arrays.
 */
#include "tools/splines/PathraSplineFenceMaker.h"

#include "platform/core/Transform.h"
#include "platform/spline/PathraSpline.h"

namespace game {

engine::Vector3 PathraSplineFenceMaker::HeighOffset() const {
    engine::Vector3 up = engine::Vector3::up();
    // Without a spline there is no local up direction, so the world one is used.
    if (OffsetType == OffsetDirectionType::LocalDirection && targetPathraSpline)
        up = targetPathraSpline->transform()->up();
    return up * fenceHeight;
}

void PathraSplineFenceMaker::UpdateMesh() {
    std::vector<engine::Vector3> points;
    if (!ReadPoints(2, "Point Count Limit Large Than 1", points)) return;
    const int n = static_cast<int>(points.size());
    // A closed spline repeats its first point as an extra column, which lets the texture run on
    // instead of jumping back: 4 points give 5 columns and 4 quads.
    const int columns = n + (targetPathraSpline->closed ? 1 : 0);
    // The offset is a world vector; the vertices live in the spline object's frame.
    const engine::Vector3 rise = targetPathraSpline->transform()->InverseTransformVector(HeighOffset());

    std::vector<engine::Vector3> vertices(2 * columns);
    for (int k = 0; k < columns; ++k) {
        vertices[2 * k] = points[k % n];
        vertices[2 * k + 1] = points[k % n] + rise;
    }
    std::vector<engine::Vector2> uv(vertices.size());
    float walked = 0.0f;
    for (size_t i = 1; i < vertices.size(); ++i) {
        engine::Vector3 d = vertices[i] - vertices[i - 1];
        // Odd steps climb from bottom to top and set v; even steps go on to the next bottom and
        // advance u by horizontal distance. Columns 3 apart with a vertical rise of 2 and unit
        // size 1 give (0,0), (0,2), (3,0), (3,2).
        float v = (i % 2 == 1) ? PerUnit(d.y, textureUnitSize.y) : 0.0f;
        d.y = 0.0f;
        walked += PerUnit(d.magnitude(), textureUnitSize.x);
        uv[i] = engine::Vector2(walked, v);
    }

    std::vector<int> triangles;
    const bool front = HasFront(normalDirection), back = HasBack(normalDirection);
    triangles.reserve(6 * (columns - 1) * ((front ? 1 : 0) + (back ? 1 : 0)));
    if (front) {
        for (int k = 0; k + 1 < columns; ++k) {
            int b = 2 * k, t = b + 1, b2 = b + 2, t2 = b + 3;
            triangles.insert(triangles.end(), {b, t, t2, b, t2, b2});
        }
    }
    if (back) {
        for (int k = 0; k + 1 < columns; ++k) {
            int b = 2 * k, t = b + 1, b2 = b + 2, t2 = b + 3;
            // The same two triangles as the front, with two corners swapped so that they face the
            // other way.
            triangles.insert(triangles.end(), {b, t2, t, b, b2, t2});
        }
    }
    Finish(std::move(vertices), std::move(uv), std::move(triangles));
}

}  // namespace game
