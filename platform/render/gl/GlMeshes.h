#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

class Mesh;

// Meshes on the device, sent once and again only when their geometry changes; plus the
// built-in unit box and unit quad. A vertex holds position, normal, uv and colour.
class GlMeshes {
public:
    struct Range {
        int first = 0;  // index offset
        int count = 0;
    };
    struct Gpu {
        unsigned vao = 0, vbo = 0, ibo = 0;
        std::vector<Range> subMeshes;
        int indexCount = 0;
    };

    GlMeshes();
    ~GlMeshes();
    GlMeshes(const GlMeshes&) = delete;
    GlMeshes& operator=(const GlMeshes&) = delete;

    const Gpu& box() const { return box_; }
    const Gpu& quad() const { return quad_; }
    // The device copy of `mesh`, sent now if it is new or changed.
    const Gpu& Get(const std::shared_ptr<Mesh>& mesh);
    void Purge();

private:
    struct Entry {
        std::weak_ptr<Mesh> owner;
        uint64_t version = 0;
        Gpu gpu;
    };
    static void Upload(Gpu& gpu, const std::vector<float>& vertices, const std::vector<uint32_t>& indices);
    static void Free(Gpu& gpu);

    Gpu box_, quad_;
    std::unordered_map<const Mesh*, Entry> entries_;
};

}  // namespace engine
