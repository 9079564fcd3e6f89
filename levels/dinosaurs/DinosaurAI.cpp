#include "levels/dinosaurs/DinosaurAI.h"

#include "levels/parking/DinosaurCarContral.h"
#include "levels/rule/CarParkGameRule.h"
#include "platform/core/GameObject.h"
#include "platform/physics/CarController.h"
#include "platform/runtime/Time.h"

namespace game {

void DinosaurAI::OnEnable() {
    if (CarParkGameRule* rule = CarParkGameRule::single.get(); rule && rule->userCar)
        if (auto* truck = rule->userCar->gameObject()->GetComponent<DinosaurCarContral>())
            dinosaurPos = truck->DinosaurPosition;
    Invoke("StartWalk", kStartDelay);
}

// A walk switched off before it began does not begin later.
void DinosaurAI::OnDisable() { CancelInvoke("StartWalk"); }

void DinosaurAI::StartWalk() { isStart = true; }

void DinosaurAI::Update() {
    if (!isStart) return;
    if (animator) animator->SetFloat("speed", 1.0f, 0.1f, engine::Time::deltaTime());
    if (dinosaurPos) {
        engine::Vector3 goal = dinosaurPos->position();
        // Aimed across the ground: the cage stands higher than the dinosaur, which must not tip.
        goal.y = transform()->position().y;
        if (engine::Vector3::Distance(transform()->position(), dinosaurPos->position()) > kAimDistance)
            transform()->LookAt(goal);
    }
    if (cc) cc->SimpleMove(transform()->forward() * speed);
}

}  // namespace game
