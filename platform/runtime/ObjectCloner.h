#pragma once

#include "platform/runtime/Placement.h"

namespace engine {

class GameObject;
class Object;

// Copies a live object tree: the same objects, components (of registered types) and
// serialised field values. A reference to an object or component inside the copied tree
// points to its copy; one outside stays. The copy is activated last, so its Awake sees the
// copied values.
class ObjectCloner {
public:
    // The copy of `original` (an object or one of its components: then the same component
    // of the copy); nothing and an error line when `original` is not alive.
    static Object* Clone(const Object* original, const Placement& placement);

private:
    static GameObject* CloneTree(GameObject& source, const Placement& placement, const Object* wanted, Object** found);
};

}  // namespace engine
