/*
 * Turns enter and exit messages from colliders tagged "weilan" into one flag; other colliders
 * leave it as it is.
 */
#include "levels/dinosaurs/AnimalTrigger.h"

#include "platform/physics/Collider.h"

namespace game {

void AnimalTrigger::OnTriggerEnter(engine::Collider* other) {
    if (other && other->CompareTag("weilan")) isTrigger = true;
}

void AnimalTrigger::OnTriggerExit(engine::Collider* other) {
    if (other && other->CompareTag("weilan")) isTrigger = false;
}

}  // namespace game
