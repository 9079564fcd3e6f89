/*
 * Posts "MissionComplete" whenever a collider tagged "Player" enters; nothing remembers an earlier
 * entry, so entering again posts again.
 */
#include "levels/nodes/EndTriger.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/runtime/NotificationCenter.h"

namespace game {

void EndTriger::OnTriggerEnter(engine::Collider* other) {
    if (other && other->gameObject()->CompareTag("Player"))
        engine::NotificationCenter::Default().PostNotification(this, "MissionComplete");
}

}  // namespace game
