#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

namespace game {

class RandomGood;

// A cargo carrier: walks its good to the truck along the truck's way points, lifts it on
// board and is gone. One without a good stays standing at the truck.
class CarrierPerson : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::Transform>> walkPoints;
    int nowPoint = 0;
    bool walkToTarget = false;
    engine::Ref<RandomGood> randomGood;

    void Start() override;
    void Update() override;

    void WalkToTarget(const std::vector<engine::Ref<engine::Transform>>& points);
    void SetFalse();
    void PlayWalk();
    void PlayIdle();
    void PlayRun();
    void SetSpeed();

private:
    void Arrive();
};

}  // namespace game
