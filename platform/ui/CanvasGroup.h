#pragma once

#include "platform/core/Behaviour.h"

namespace engine {

class GameObject;

// Alpha and interaction switches for a whole UI subtree. Nested groups combine: alphas
// multiply and any group that is not interactable or does not block raycasts turns that off
// below it, up to a group that ignores its parents.
class CanvasGroup : public Behaviour {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    static float EffectiveAlpha(const GameObject* go);
    static bool IsInteractable(const GameObject* go);
    static bool BlocksRaycasts(const GameObject* go);
};

}  // namespace engine
