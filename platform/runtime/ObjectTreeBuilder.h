#pragma once

#include <vector>

#include "platform/runtime/ObjectTree.h"
#include "platform/runtime/Placement.h"

namespace engine {

class GameObject;

// Turns an ObjectTree into live objects. The roots stay inactive until every object,
// component and field of the tree is in place, so Awake and OnEnable (inside Build) already
// see the references set.
class ObjectTreeBuilder {
public:
    // The roots, in file order.
    static std::vector<GameObject*> Build(const ObjectTree& tree, const Placement& placement);
};

}  // namespace engine
