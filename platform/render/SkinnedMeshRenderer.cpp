/*
 * Gives the shared mesh's box in world space, or the bare position without a live mesh.
 */
#include "platform/render/SkinnedMeshRenderer.h"

namespace engine {

Bounds SkinnedMeshRenderer::bounds() const {
    if (!IsAlive(sharedMesh)) return Renderer::bounds();
    return ToWorld(sharedMesh->bounds());
}

}  // namespace engine
