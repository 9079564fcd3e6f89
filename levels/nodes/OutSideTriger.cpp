/*
 * Posts "OutSide" whenever a collider tagged "Player" enters; other colliders are ignored, and
 * each new entry posts again.
 */
#include "levels/nodes/OutSideTriger.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/runtime/NotificationCenter.h"

namespace game {

void OutSideTriger::OnTriggerEnter(engine::Collider* other) {
    if (other && other->gameObject()->CompareTag("Player"))
        engine::NotificationCenter::Default().PostNotification(this, "OutSide");
}

}  // namespace game
