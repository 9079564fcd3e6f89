/*
 * Filters the selection by whether each entry's object has a component named targetComponentName;
 * expectComponent chooses which side stays, and CullResult starts with the base's cleanup.
 */
#include "tools/selector/SelectorComponentCondition.h"

#include "tools/selector/RequireAs.h"

namespace game {

void SelectorComponentCondition::Reset() {
    SelectorCondition::Reset();
    // Searching for transforms lets the selector list objects whatever other components they have.
    if (targetSelector) targetSelector->targetTypeName = "Transform";
}

void SelectorComponentCondition::CullResult() {
    if (!PrepareResults()) return;
    KeepWhere([this](Entry e) {
        return CheckComponentWithRequire(RequireAs<engine::Component>(e).transform(), targetComponentName,
                                         expectComponent);
    });
}

bool SelectorComponentCondition::CheckComponentWithRequire(engine::Transform* target, std::string_view componentName,
                                                           bool require) {
    const bool has = RequireAs<engine::Transform>(target).gameObject()->GetComponent(componentName) != nullptr;
    return require ? has : !has;
}

}  // namespace game
