#pragma once

#include <vector>

#include "platform/physics/Collider.h"

namespace engine {

// A triangle mesh for static level geometry (ground patches, fences). On a moving body the
// mesh's convex hull stands in, since a hollow mesh cannot be simulated there.
class MeshCollider : public Collider {
public:
    // Vertices in the transform's space and three vertex indices per triangle. Indices out of
    // range, or a count that is not a multiple of three, are refused with an error line.
    void SetMesh(std::vector<Vector3> vertices, std::vector<int> triangles);
    const std::vector<Vector3>& vertices() const { return vertices_; }
    const std::vector<int>& triangles() const { return triangles_; }

    ShapeDesc Shape() const override;

private:
    std::vector<Vector3> vertices_;
    std::vector<int> triangles_;
};

}  // namespace engine
