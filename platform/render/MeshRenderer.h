#pragma once

#include "platform/render/Renderer.h"

namespace engine {

// Draws the mesh of the MeshFilter on its object; a filter without a mesh draws the unit box
// (box-shaped content is sized by its transform's scale).
class MeshRenderer : public Renderer {
public:
    // The filter's mesh (or unit box) bounds in world space; a point at the object without a filter.
    Bounds bounds() const override;
};

}  // namespace engine
