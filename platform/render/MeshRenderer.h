#pragma once

#include "platform/core/Ref.h"
#include "platform/render/Renderer.h"

namespace engine {

// Draws the mesh of the MeshFilter on its object; a filter without a mesh draws the unit box
// (box-shaped content is sized by its transform's scale).
class MeshFilter;

class MeshRenderer : public Renderer {
public:
    MeshRenderer() : Renderer(Kind::Mesh) {}

    // The first MeshFilter on the object, kept once found.
    const MeshFilter* filter() const;
    // The filter's mesh (or unit box) bounds in world space; a point at the object without a filter.
    Bounds bounds() const override;

private:
    mutable Ref<MeshFilter> filter_;
};

}  // namespace engine
