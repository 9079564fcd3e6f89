#include "platform/render/MeshRenderer.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/MeshFilter.h"

namespace engine {

Bounds MeshRenderer::bounds() const {
    const MeshFilter* filter = GetComponent<MeshFilter>();
    if (!filter || !IsAlive(filter->sharedMesh())) return Renderer::bounds();
    return ToWorld(*transform(), filter->sharedMesh()->bounds());
}

}  // namespace engine
