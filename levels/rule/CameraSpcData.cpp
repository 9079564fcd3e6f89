/*
 * Copies the scene's preset names into the level rule at Awake. An empty list is reported but
 * still handed over, replacing whatever the rule held.
 */
#include "levels/rule/CameraSpcData.h"

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "levels/rule/CarParkGameRule.h"

namespace game {

void CameraSpcData::Awake() {
    auto* rule = engine::GameObject::FindObjectOfType<CarParkGameRule>(true);
    if (!rule) {
        engine::Debug::LogError("No level rule to take the camera list", this);
        return;
    }
    if (list.empty()) engine::Debug::LogError("The scene's camera list is empty", this);
    rule->cameraList = list;
}

}  // namespace game
