/*
 * Builds copies by two routes that share one Placement: templates are built from their stored
 * tree, live objects go through ObjectCloner. The Make helpers fill the Placement and mark it as a
 * copy.
 */
#include "platform/runtime/Instantiate.h"

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/runtime/CopyNesting.h"
#include "platform/runtime/ObjectTemplate.h"
#include "platform/runtime/ObjectTreeBuilder.h"

namespace engine {
namespace {

GameObject* FromTemplate(const ObjectTemplate* original, const Placement& placement) {
    if (!IsAlive(original)) {
        Debug::LogError("Instantiate: the template is nothing or destroyed");
        return nullptr;
    }
    // Must stay in scope until Build has returned, since objects built there may instantiate in
    // turn; a refusal ends the copy with null before anything is built.
    CopyNesting nesting(&original->tree(), nullptr, original->name(), original);
    if (!nesting.allowed()) return nullptr;
    auto roots = ObjectTreeBuilder::Build(original->tree(), placement);
    // Only the first root is handed back, even if the tree built several.
    return roots.empty() ? nullptr : roots.front();
}

Placement Make(Transform* parent) {
    Placement p;
    p.parent = parent;
    p.markAsCopy = true;
    return p;
}

Placement Make(Vector3 position, Quaternion rotation, Transform* parent) {
    Placement p = Make(parent);
    p.position = position;
    p.rotation = rotation;
    return p;
}

}  // namespace

GameObject* Instantiate(const ObjectTemplate* original, Transform* parent) {
    return FromTemplate(original, Make(parent));
}

GameObject* Instantiate(const ObjectTemplate* original, Vector3 position, Quaternion rotation, Transform* parent) {
    return FromTemplate(original, Make(position, rotation, parent));
}

GameObject* Instantiate(const GameObject* original, Transform* parent) {
    // The unchecked cast relies on Clone answering with the same kind of object it was given.
    return static_cast<GameObject*>(ObjectCloner::Clone(original, Make(parent)));
}

GameObject* Instantiate(const GameObject* original, Vector3 position, Quaternion rotation, Transform* parent) {
    return static_cast<GameObject*>(ObjectCloner::Clone(original, Make(position, rotation, parent)));
}

}  // namespace engine
