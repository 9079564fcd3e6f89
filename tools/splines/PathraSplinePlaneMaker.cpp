/*
 * Turns the control points themselves into the vertices of a triangle fan, with texture
 * coordinates taken from local x and z.
 */
#include "tools/splines/PathraSplinePlaneMaker.h"

namespace game {

void PathraSplinePlaneMaker::UpdateMesh() {
    std::vector<engine::Vector3> points;
    if (!ReadPoints(3, "Point Count Limit Large Than 2", points)) return;
    const int n = static_cast<int>(points.size());
    std::vector<engine::Vector2> uv;
    uv.reserve(n);
    for (const engine::Vector3& p : points)
        uv.emplace_back(PerUnit(p.x, textureUnitSize.x), PerUnit(p.z, textureUnitSize.y));

    std::vector<int> triangles;
    // Four points give the triangles 0,1,2 and 0,2,3. The back faces list the same corners in
    // reverse, and n points need n - 2 triangles per side.
    if (HasFront(normalDirection))
        for (int k = 1; k + 1 < n; ++k) triangles.insert(triangles.end(), {0, k, k + 1});
    if (HasBack(normalDirection))
        for (int k = 1; k + 1 < n; ++k) triangles.insert(triangles.end(), {k + 1, k, 0});
    Finish(std::move(points), std::move(uv), std::move(triangles));
}

}  // namespace game
