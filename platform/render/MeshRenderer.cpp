#include "platform/render/MeshRenderer.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/MeshFilter.h"

namespace engine {

Bounds MeshRenderer::bounds() const {
    const MeshFilter* filter = GetComponent<MeshFilter>();
    if (!filter) return Renderer::bounds();
    // A filter without a mesh draws the unit box.
    if (!IsAlive(filter->sharedMesh())) return ToWorld(*transform(), Bounds(Vector3::zero(), Vector3::one()));
    return ToWorld(*transform(), filter->sharedMesh()->bounds());
}

}  // namespace engine
