#pragma once

#include <concepts>

#include "platform/core/Component.h"
#include "platform/core/Quaternion.h"
#include "platform/core/Vector3.h"
#include "platform/runtime/ObjectCloner.h"
#include "platform/runtime/Placement.h"

namespace engine {

class GameObject;
class ObjectTemplate;
class Transform;

// Copies of templates and of live objects, named "<name>(Clone)". Awake (and OnEnable) of
// the copy have run when these return, if the copy is active in the hierarchy. References
// inside the copied tree point to the copy; references outside it are kept. Under a parent
// the copy keeps its local placement; a position and rotation are world ones. Nothing (and
// an error line) when the original is nothing or destroyed.
GameObject* Instantiate(const ObjectTemplate* original, Transform* parent = nullptr);
GameObject* Instantiate(const ObjectTemplate* original, Vector3 position, Quaternion rotation,
                        Transform* parent = nullptr);
GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr);
GameObject* Instantiate(const GameObject* original, Vector3 position, Quaternion rotation,
                        Transform* parent = nullptr);

// A copy of the component's whole object; the same component of the copy.
template <class T>
    requires std::derived_from<T, Component>
T* Instantiate(const T* original, Transform* parent = nullptr) {
    Placement p;
    p.parent = parent;
    p.markAsCopy = true;
    return dynamic_cast<T*>(ObjectCloner::Clone(original, p));
}
template <class T>
    requires std::derived_from<T, Component>
T* Instantiate(const T* original, Vector3 position, Quaternion rotation, Transform* parent = nullptr) {
    Placement p;
    p.parent = parent;
    p.position = position;
    p.rotation = rotation;
    p.markAsCopy = true;
    return dynamic_cast<T*>(ObjectCloner::Clone(original, p));
}

}  // namespace engine
