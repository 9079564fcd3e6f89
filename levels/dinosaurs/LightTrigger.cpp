/*
 * Ends the walk into the cage: the truck's door, bait and ladder are put away, the DinosaurAI walk
 * is stopped, and the notice that EatEventComplete waits for is posted.
 */
#include "levels/dinosaurs/LightTrigger.h"

#include "levels/dinosaurs/DinosaurAI.h"
#include "levels/dinosaurs/DinosaurMeatTrigger.h"
#include "levels/dinosaurs/DinosaursContral.h"
#include "levels/parking/DinosaurCarContral.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/runtime/NotificationCenter.h"

namespace game {

void LightTrigger::OnTriggerEnter(engine::Collider* other) {
    if (!DinosaurMeatTrigger::IsSteeredDinosaur(other)) return;
    auto* steering = other->gameObject()->GetComponent<DinosaursContral>();
    if (!steering || !steering->eatFoodState) return;
    if (dcc) {
        dcc->closeDoor();
        dcc->hideFood();
        dcc->closeLadder();
    }
    // The walk stops before the notice goes out, because it would otherwise keep moving the
    // dinosaur after EatEventComplete has fixed it in the cage.
    if (auto* walk = other->gameObject()->GetComponent<DinosaurAI>()) walk->set_enabled(false);
    engine::NotificationCenter::Default().PostNotification(this, "eatFoodComplete");
}

}  // namespace game
