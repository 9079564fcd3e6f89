#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Bounds.h"
#include "platform/core/Color.h"
#include "platform/core/Object.h"
#include "platform/render/AssetPtr.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"
#include "platform/core/Vector4.h"

namespace engine {

// Geometry: vertices with optional per-vertex attributes, and triangles split into
// sub-meshes (one material slot each). Held by std::shared_ptr (see Texture2D.h).
// Attribute arrays must be empty or as long as `vertices`; triangle lists must come in
// threes and index existing vertices. Anything else logs an error and changes nothing.
class Mesh : public Object {
public:
    explicit Mesh(std::string name = {});
    // A new asset with the same geometry.
    Mesh(const Mesh& other);
    Mesh& operator=(const Mesh&) = delete;

    const std::vector<Vector3>& vertices() const { return vertices_; }
    // Replacing the vertices drops attributes and triangles that no longer fit.
    void set_vertices(std::vector<Vector3> value);
    int vertexCount() const { return static_cast<int>(vertices_.size()); }

    const std::vector<Vector2>& uv() const { return uv_; }
    void set_uv(std::vector<Vector2> value);
    const std::vector<Vector3>& normals() const { return normals_; }
    void set_normals(std::vector<Vector3> value);
    const std::vector<Vector4>& tangents() const { return tangents_; }
    void set_tangents(std::vector<Vector4> value);
    const std::vector<Color>& colors() const { return colors_; }
    void set_colors(std::vector<Color> value);

    int subMeshCount() const { return static_cast<int>(subMeshes_.size()); }
    // Adds empty sub-meshes or drops the last ones.
    void set_subMeshCount(int count);
    // Every sub-mesh's triangles, in sub-mesh order.
    std::vector<int> triangles() const;
    // Makes a single sub-mesh of these triangles.
    void set_triangles(std::vector<int> value);
    std::vector<int> GetTriangles(int subMesh) const;
    // Bounds follow the new triangles unless told otherwise.
    void SetTriangles(std::vector<int> value, int subMesh, bool calculateBounds = true);

    const Bounds& bounds() const { return bounds_; }
    void set_bounds(const Bounds& value) { bounds_ = value; }
    void RecalculateBounds();
    // Smooth normals: each vertex gets the normalised sum of its triangles' face normals.
    void RecalculateNormals();
    // Removes all vertices, attributes and triangles (one empty sub-mesh remains).
    void Clear(bool keepVertexLayout = true);

    // Grows with every change of the geometry, so a copy on the device is sent again only
    // when it is stale.
    uint64_t version() const { return version_; }

private:
    template <class T>
    bool FitsVertices(const std::vector<T>& attribute, const char* what) const;
    bool ValidTriangles(const std::vector<int>& tris) const;

    std::vector<Vector3> vertices_;
    std::vector<Vector2> uv_;
    std::vector<Vector3> normals_;
    std::vector<Vector4> tangents_;
    std::vector<Color> colors_;
    std::vector<std::vector<int>> subMeshes_;
    Bounds bounds_;
    uint64_t version_ = 0;
};

}  // namespace engine
