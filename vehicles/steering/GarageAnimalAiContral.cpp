/*
 * Alternates a garage animal between idling and wandering. Update counts down the timer of the
 * current state, and ChangeState draws the next state, refills that state's timer and switches the
 * components to match.
 */
#include "vehicles/steering/GarageAnimalAiContral.h"

#include "platform/core/Random.h"
#include "platform/runtime/Time.h"
#include "vehicles/steering/AILocomotion.h"
#include "vehicles/steering/SteeringForWander.h"

namespace game {

void GarageAnimalAiContral::Start() {
    // With both timers at zero, the first Update with any elapsed time draws a state at once.
    walkTime = 0.0f;
    idleTime = 0.0f;
}

void GarageAnimalAiContral::Update() {
    float& left = isIdleState ? idleTime : walkTime;
    left -= engine::Time::deltaTime();
    if (left <= 0.0f) ChangeState();
}

float GarageAnimalAiContral::getRdTime() const { return static_cast<float>(engine::Random::Range(100000, 300000)); }

void GarageAnimalAiContral::ChangeState() {
    const int a = engine::Random::Range(0, 10);
    // With a weight of 6, draws 0 to 5 mean idle and 6 to 9 mean walk.
    const bool idle = idleWeight > a;
    isIdleState = idle;
    isWalkState = !idle;
    if (idleState) idleState->SetActive(idle);
    (idle ? idleTime : walkTime) = getRdTime();
    // Nothing else in the garage starts the wandering, so the draw switches it as well.
    isWalk(!idle);
}

void GarageAnimalAiContral::isWalk(bool walk) {
    engine::GameObject* go = gameObject();
    if (auto* wander = go->GetComponent<SteeringForWander>()) wander->set_enabled(walk);
    for (Vehicle* agent : go->GetComponents<Vehicle>()) agent->set_enabled(walk);  // AILocomotion too
}

}  // namespace game
