#pragma once

#include "platform/render/Renderer.h"

namespace engine {

// Draws the mesh of the MeshFilter on its object.
class MeshRenderer : public Renderer {
public:
    // The filter's mesh bounds in world space; a point at the object without one.
    Bounds bounds() const override;
};

}  // namespace engine
