/*
 * Runs two searches by type name, one for a single match and one for all.
 */
#include "dev/tools/DemoScript1.h"

#include "shell/ExtensityMethod.h"

namespace game {

void DemoScript1::GetComponentList() {
    current = ExtensityMethod::GetComponentInChildren(gameObject(), targetTypeName, includeInactive);
    // Repeated calls replace the results.
    list.clear();
    for (engine::Component* c : ExtensityMethod::GetComponentsInChildren(gameObject(), targetTypeName, includeInactive))
        list.emplace_back(c);
}

}  // namespace game
