/*
 * Finds a renderer's mesh filter on demand and derives world bounds from it.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/MeshFilter.h"

namespace engine {

const MeshFilter* MeshRenderer::filter() const {
    // A failed search is not remembered, so a filter added later is found by the next call.
    if (!filter_) filter_ = GetComponent<MeshFilter>();
    return filter_.get();
}

Bounds MeshRenderer::bounds() const {
    const MeshFilter* f = filter();
    if (!f) return Renderer::bounds();
    // A filter without a mesh draws the unit box.
    if (!IsAlive(f->sharedMesh())) return ToWorld(Bounds(Vector3::zero(), Vector3::one()));
    return ToWorld(f->sharedMesh()->bounds());
}

}  // namespace engine
