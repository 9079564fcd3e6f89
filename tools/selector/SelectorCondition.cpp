/*
 * Gives the selection filters their shared steps: binding the selector, dropping dead entries and
 * removing by test. CullResultWithResearch ends in the virtual CullResult, so the derived filter
 * runs.
 */
#include "tools/selector/SelectorCondition.h"

#include "platform/core/GameObject.h"
#include "shell/ExtensityMethod.h"

namespace game {

void SelectorCondition::Reset() { targetSelector = gameObject()->GetComponent<GameObjectSelector>(); }

void SelectorCondition::CullResultWithResearch() {
    targetSelector->SearchType();
    CullResult();
}

bool SelectorCondition::PrepareResults() {
    if (!targetSelector) return false;
    // Dead entries go first because the filters' tests throw on them through RequireAs.
    ExtensityMethod::ClearNullItem(targetSelector->results);
    return true;
}

void SelectorCondition::RemoveWhere(const Test& test) {
    auto& list = results();
    for (size_t i = 0; i < list.size();) {
        if (test(list[i].get())) list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        else ++i;
    }
}

}  // namespace game
