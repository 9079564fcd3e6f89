/*
 * Combines the canvas groups that apply to an object in one upward walk, which each query folds
 * from its own neutral value. A null object, or one with no enabled groups, therefore gets alpha 1
 * or true.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

namespace engine {
namespace {

// Walks the enabled groups from `go` up to the first that ignores its parents.
template <class Visit>
void ForEachGroup(const GameObject* go, Visit visit) {
    for (const Transform* t = go ? go->transform() : nullptr; t; t = t->parent()) {
        for (CanvasGroup* g : t->gameObject()->GetComponents<CanvasGroup>()) {
            // Skipped before ignoreParentGroups is read, so a disabled group cannot end the walk.
            if (!g->isActiveAndEnabled()) continue;
            visit(*g);
            // The group that stops the walk has already been visited: alpha 0.5 under a parent of
            // 0.5 gives 0.5, not 0.25.
            if (g->ignoreParentGroups) return;
        }
    }
}

}  // namespace

float CanvasGroup::EffectiveAlpha(const GameObject* go) {
    float a = 1.0f;
    ForEachGroup(go, [&](const CanvasGroup& g) { a *= g.alpha; });
    return a;
}

bool CanvasGroup::IsInteractable(const GameObject* go) {
    bool on = true;
    ForEachGroup(go, [&](const CanvasGroup& g) { on = on && g.interactable; });
    return on;
}

bool CanvasGroup::BlocksRaycasts(const GameObject* go) {
    bool on = true;
    ForEachGroup(go, [&](const CanvasGroup& g) { on = on && g.blocksRaycasts; });
    return on;
}

}  // namespace engine
