#pragma once

namespace engine {

class GameObject;

// Static batching merges the meshes under a root into one draw. Headless it only records
// it: every MeshRenderer on the active objects at and below the root reads isPartOfStaticBatch() true.
class StaticBatchingUtility {
public:
    static void Combine(GameObject* root);
};

}  // namespace engine
