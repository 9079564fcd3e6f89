/*
 * Keeps a mesh's arrays consistent by checking input before storing it. Attributes and triangles
 * are measured against the current vertices, so vertices must be set first. Replacing the vertices
 * instead discards whatever stops fitting. Each accepted change of geometry raises the version,
 * while a refused one leaves it alone. Setting triangles also refreshes the bounds unless the
 * caller declines, but setting vertices does not.
 */
#include "platform/render/Mesh.h"

#include <string>

#include "platform/core/Debug.h"

namespace engine {

// One empty sub-mesh exists from the start, so SetTriangles with index 0 works without setting a
// count first.
Mesh::Mesh(std::string name) : Object(std::move(name)), subMeshes_(1) {}

// The version is not copied: the new mesh counts its own changes from 0.
Mesh::Mesh(const Mesh& other)
    : Object(other.name()),
      vertices_(other.vertices_),
      uv_(other.uv_),
      normals_(other.normals_),
      tangents_(other.tangents_),
      colors_(other.colors_),
      subMeshes_(other.subMeshes_),
      bounds_(other.bounds_) {}

template <class T>
bool Mesh::FitsVertices(const std::vector<T>& attribute, const char* what) const {
    // Empty is accepted at any vertex count, which is how a caller removes an attribute.
    if (attribute.empty() || attribute.size() == vertices_.size()) return true;
    Debug::LogError(std::string("Mesh.") + what + ": the array must be as long as the vertices (" +
                        std::to_string(vertices_.size()) + "), got " + std::to_string(attribute.size()),
                    this);
    return false;
}

bool Mesh::ValidTriangles(const std::vector<int>& tris) const {
    if (tris.size() % 3 != 0) {
        Debug::LogError("Mesh triangles: the index count must be a multiple of 3", this);
        return false;
    }
    for (int i : tris) {
        if (i < 0 || i >= vertexCount()) {
            Debug::LogError("Mesh triangles: index " + std::to_string(i) + " is outside the " +
                                std::to_string(vertexCount()) + " vertices",
                            this);
            return false;
        }
    }
    return true;
}

void Mesh::set_vertices(std::vector<Vector3> value) {
    ++version_;
    vertices_ = std::move(value);
    const size_t n = vertices_.size();
    // Only lengths are compared, so attributes stay when the new array has as many vertices as the
    // old one.
    if (uv_.size() != n) uv_.clear();
    if (normals_.size() != n) normals_.clear();
    if (tangents_.size() != n) tangents_.clear();
    if (colors_.size() != n) colors_.clear();
    // A sub-mesh with one index out of range is emptied whole, but its slot stays so later
    // sub-meshes keep their numbers. Going from 4 vertices to 3 keeps {0,1,2} and empties {0,2,3}.
    // Negative indices need no test, since ValidTriangles refused them on entry.
    for (auto& sub : subMeshes_)
        for (int i : sub)
            if (i >= static_cast<int>(n)) {
                sub.clear();
                // Clearing invalidates the iterators of the inner loop, so it must end here.
                break;
            }
}

void Mesh::set_uv(std::vector<Vector2> value) {
    if (FitsVertices(value, "uv")) {
        uv_ = std::move(value);
        ++version_;
    }
}
void Mesh::set_normals(std::vector<Vector3> value) {
    if (FitsVertices(value, "normals")) {
        normals_ = std::move(value);
        ++version_;
    }
}
void Mesh::set_tangents(std::vector<Vector4> value) {
    if (FitsVertices(value, "tangents")) {
        tangents_ = std::move(value);
        ++version_;
    }
}
void Mesh::set_colors(std::vector<Color> value) {
    if (FitsVertices(value, "colors")) {
        colors_ = std::move(value);
        ++version_;
    }
}

void Mesh::set_subMeshCount(int count) {
    if (count < 0) {
        Debug::LogError("Mesh.subMeshCount cannot be negative", this);
        return;
    }
    subMeshes_.resize(static_cast<size_t>(count));
    ++version_;
}

std::vector<int> Mesh::triangles() const {
    std::vector<int> all;
    for (const auto& sub : subMeshes_) all.insert(all.end(), sub.begin(), sub.end());
    return all;
}

void Mesh::set_triangles(std::vector<int> value) {
    if (!ValidTriangles(value)) return;
    subMeshes_.assign(1, std::move(value));
    ++version_;
    RecalculateBounds();
}

std::vector<int> Mesh::GetTriangles(int subMesh) const {
    if (subMesh < 0 || subMesh >= subMeshCount()) {
        Debug::LogError("Mesh.GetTriangles: sub-mesh " + std::to_string(subMesh) + " is out of range", this);
        return {};
    }
    return subMeshes_[static_cast<size_t>(subMesh)];
}

void Mesh::SetTriangles(std::vector<int> value, int subMesh, bool calculateBounds) {
    if (subMesh < 0 || subMesh >= subMeshCount()) {
        Debug::LogError("Mesh.SetTriangles: sub-mesh " + std::to_string(subMesh) + " is out of range", this);
        return;
    }
    if (!ValidTriangles(value)) return;
    subMeshes_[static_cast<size_t>(subMesh)] = std::move(value);
    ++version_;
    if (calculateBounds) RecalculateBounds();
}

void Mesh::RecalculateBounds() {
    if (vertices_.empty()) {
        bounds_ = Bounds();
        return;
    }
    // The box starts as a point on the first vertex; starting at the origin would stretch it
    // there. Vertices at x = 5 and 7 give 5 to 7, not 0 to 7. Vertices that no triangle uses count
    // too.
    Bounds b(vertices_[0], Vector3::zero());
    for (const Vector3& v : vertices_) b.Encapsulate(v);
    bounds_ = b;
}

void Mesh::RecalculateNormals() {
    std::vector<Vector3> sums(vertices_.size(), Vector3::zero());
    for (const auto& sub : subMeshes_) {
        for (size_t t = 0; t + 2 < sub.size(); t += 3) {
            const Vector3 &a = vertices_[sub[t]], &b = vertices_[sub[t + 1]], &c = vertices_[sub[t + 2]];
            // Clockwise triangles face the viewer in a left-handed frame.
            const Vector3 n = Vector3::Cross(b - a, c - a);
            // The cross product is added at full length, twice the triangle's area, so larger
            // triangles pull a shared normal harder. Corners (0,0,0), (0,1,0), (1,0,0) add
            // (0,0,-1) to each. Vertices at the same position with different indices are summed
            // apart, which keeps hard edges.
            sums[sub[t]] += n;
            sums[sub[t + 1]] += n;
            sums[sub[t + 2]] += n;
        }
    }
    for (Vector3& n : sums) n = n.normalized();
    normals_ = std::move(sums);
    ++version_;
}

void Mesh::Clear(bool) {
    vertices_.clear();
    uv_.clear();
    normals_.clear();
    tangents_.clear();
    colors_.clear();
    subMeshes_.assign(1, {});
    bounds_ = Bounds();
    ++version_;
}

}  // namespace engine
