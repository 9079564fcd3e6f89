#pragma once

#include <memory>

#include "platform/core/Component.h"
#include "platform/render/Mesh.h"

namespace engine {

class TypeRegistry;

// Gives its object's MeshRenderer the mesh to draw. As with materials, `mesh()` first
// replaces the shared mesh by this filter's own copy, once; `sharedMesh()` never copies.
class MeshFilter : public Component {
public:
    const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_; }
    void set_sharedMesh(std::shared_ptr<Mesh> value) { mesh_ = std::move(value); }
    std::shared_ptr<Mesh> mesh();
    void set_mesh(std::shared_ptr<Mesh> value) { mesh_ = std::move(value); }

private:
    friend void RegisterRenderTypes(TypeRegistry&);
    std::shared_ptr<Mesh> mesh_;
    std::weak_ptr<Mesh> copy_;
};

}  // namespace engine
