/*
 * Turns mesh data into interleaved vertex and index buffers that can be drawn from one vertex
 * array object. The constructor uploads the unit box and quad; meshes are sent lazily by Get,
 * which rebuilds an entry when the mesh's version has moved on or its address now belongs to
 * another mesh. Both paths end in Upload, so they share one vertex layout. A GL context must be
 * current from construction through destruction, since both call GL.
 */
#include "platform/render/gl/GlMeshes.h"

#include <GLES3/gl3.h>

#include "platform/render/Mesh.h"
#include "platform/render/gl/DeviceCache.h"

namespace engine {
namespace {

constexpr int kFloats = 12;  // position 3, normal 3, uv 2, colour 4

void Push(std::vector<float>& v, const Vector3& p, const Vector3& n, const Vector2& uv, const Color& c) {
    v.insert(v.end(), {p.x, p.y, p.z, n.x, n.y, n.z, uv.x, uv.y, c.r, c.g, c.b, c.a});
}

// Six faces of four corners each, so every face has its own normal and a whole texture.
void BoxGeometry(std::vector<float>& v, std::vector<uint32_t>& idx) {
    const Vector3 normals[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (const Vector3& n : normals) {
        // Two axes across the face.
        const Vector3 u = n.y != 0 ? Vector3(1, 0, 0) : Vector3(n.z != 0 ? -n.z : 0, 0, n.x != 0 ? n.x : 0);
        const Vector3 w = Vector3::Cross(n, u);
        const uint32_t base = static_cast<uint32_t>(v.size() / kFloats);
        const Vector2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        for (const Vector2& t : uvs) Push(v, n * 0.5f + u * (t.x - 0.5f) + w * (t.y - 0.5f), n, t, Color::white());
        idx.insert(idx.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
}

}  // namespace

GlMeshes::GlMeshes() {
    std::vector<float> v;
    std::vector<uint32_t> idx;
    BoxGeometry(v, idx);
    Upload(box_, v, idx);
    v.clear();
    idx.clear();
    const Vector2 corners[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (const Vector2& c : corners) Push(v, {c.x - 0.5f, c.y - 0.5f, 0}, {0, 0, -1}, c, Color::white());
    idx = {0, 1, 2, 0, 2, 3};
    Upload(quad_, v, idx);
}

GlMeshes::~GlMeshes() {
    Free(box_);
    Free(quad_);
    for (auto& [key, e] : entries_) Free(e.gpu);
}

// Resetting to zero names makes a second call harmless and lets Upload generate new ones.
void GlMeshes::Free(Gpu& gpu) {
    if (gpu.vao) glDeleteVertexArrays(1, &gpu.vao);
    if (gpu.vbo) glDeleteBuffers(1, &gpu.vbo);
    if (gpu.ibo) glDeleteBuffers(1, &gpu.ibo);
    gpu = {};
}

void GlMeshes::Upload(Gpu& gpu, const std::vector<float>& vertices, const std::vector<uint32_t>& indices) {
    if (!gpu.vao) {
        glGenVertexArrays(1, &gpu.vao);
        glGenBuffers(1, &gpu.vbo);
        glGenBuffers(1, &gpu.ibo);
    }
    glBindVertexArray(gpu.vao);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)), vertices.data(), GL_STATIC_DRAW);
    // The index buffer binding is stored in the vertex array, so this must come while the array is
    // bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)), indices.data(),
                 GL_STATIC_DRAW);
    const GLsizei stride = kFloats * sizeof(float);
    const int sizes[4] = {3, 3, 2, 4};
    size_t offset = 0;
    // Locations 0 to 3 start at floats 0, 3, 6 and 8, that is bytes 0, 12, 24 and 32 of a 48-byte
    // vertex; the shaders' inputs must match.
    for (GLuint a = 0; a < 4; ++a) {
        glEnableVertexAttribArray(a);
        glVertexAttribPointer(a, sizes[a], GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offset * sizeof(float)));
        offset += static_cast<size_t>(sizes[a]);
    }
    glBindVertexArray(0);
    gpu.indexCount = static_cast<int>(indices.size());
    // Get fills the ranges beforehand; the box and quad arrive with none and get one covering all
    // their indices.
    if (gpu.subMeshes.empty()) gpu.subMeshes.push_back({0, gpu.indexCount});
}

const GlMeshes::Gpu& GlMeshes::Get(const std::shared_ptr<Mesh>& mesh) {
    Entry& e = entries_[mesh.get()];
    // A new mesh can reuse a dead one's address, so the key alone proves nothing; the weak owner
    // tells them apart.
    if (e.owner.expired() || e.owner.lock() != mesh) {
        Free(e.gpu);
        e = Entry{mesh, 0, {}};
    }
    // The stored version is one ahead, so 0 means never uploaded, even for a mesh whose own
    // version is 0.
    if (e.version == mesh->version() + 1 && e.gpu.vao) return e.gpu;

    const auto& pos = mesh->vertices();
    const auto& uv = mesh->uv();
    const auto& colors = mesh->colors();
    std::vector<Vector3> normals = mesh->normals();
    const std::vector<int> all = mesh->triangles();
    if (normals.size() != pos.size()) {
        // No normals given: smooth ones worked out here, leaving the mesh (and the game's
        // objects) as they are.
        normals.assign(pos.size(), Vector3::zero());
        for (size_t t = 0; t + 2 < all.size(); t += 3) {
            // The cross product is left unnormalized, so larger triangles weigh more in the shared
            // vertices' sums.
            const Vector3 n = Vector3::Cross(pos[all[t + 1]] - pos[all[t]], pos[all[t + 2]] - pos[all[t]]);
            for (size_t k = 0; k < 3; ++k) normals[static_cast<size_t>(all[t + k])] += n;
        }
        for (Vector3& n : normals) n = n.normalized();
    }
    std::vector<float> v;
    v.reserve(pos.size() * kFloats);
    for (size_t i = 0; i < pos.size(); ++i)
        Push(v, pos[i], normals[i], i < uv.size() ? uv[i] : Vector2(0, 0), i < colors.size() ? colors[i] : Color::white());
    std::vector<uint32_t> idx;
    e.gpu.subMeshes.clear();
    for (int s = 0; s < mesh->subMeshCount(); ++s) {
        const std::vector<int> tris = mesh->GetTriangles(s);
        e.gpu.subMeshes.push_back({static_cast<int>(idx.size()), static_cast<int>(tris.size())});
        for (int t : tris) idx.push_back(static_cast<uint32_t>(t));
    }
    Upload(e.gpu, v, idx);
    e.version = mesh->version() + 1;
    return e.gpu;
}

void GlMeshes::Purge() {
    // Entries hold their meshes weakly, so a dead mesh's buffers linger until they are freed here
    // or its address is reused.
    DropExpired(entries_, [](Entry& e) { Free(e.gpu); });
}

}  // namespace engine
