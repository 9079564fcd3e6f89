/*
 * Marks mesh renderers under a root as batched; no mesh is changed.
 */
#include "platform/render/StaticBatchingUtility.h"

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/render/MeshRenderer.h"

namespace engine {

void StaticBatchingUtility::Combine(GameObject* root) {
    if (!IsAlive(root)) {
        Debug::LogError("StaticBatchingUtility.Combine: no root object given");
        return;
    }
    // The walk happens once per call, so renderers added under the root afterwards are not marked
    // by it.
    for (MeshRenderer* r : root->GetComponentsInChildren<MeshRenderer>()) r->batched_ = true;
}

}  // namespace engine
