/*
 * Checks a triangle mesh, keeps it and describes it to the simulation; a mesh that is refused
 * leaves the earlier one in place.
 */
#include "platform/physics/MeshCollider.h"

#include "platform/core/Debug.h"

namespace engine {

void MeshCollider::SetMesh(std::vector<Vector3> vertices, std::vector<int> triangles) {
    if (triangles.size() % 3 != 0) {
        Debug::LogError("MeshCollider.SetMesh: the triangle list must hold three indices per triangle", this);
        return;
    }
    for (int i : triangles) {
        if (i < 0 || i >= static_cast<int>(vertices.size())) {
            Debug::LogError("MeshCollider.SetMesh: a triangle index lies outside the vertex list", this);
            return;
        }
    }
    vertices_ = std::move(vertices);
    triangles_ = std::move(triangles);
    ShapeChanged();
}

ShapeDesc MeshCollider::Shape() const {
    ShapeDesc s;
    s.kind = ShapeDesc::Kind::Mesh;
    // These point at the collider's own vectors, so the description must not outlive the collider.
    s.vertices = &vertices_;
    s.triangles = &triangles_;
    return s;
}

}  // namespace engine
