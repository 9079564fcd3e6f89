#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"
#include "platform/tween/Tween.h"

namespace game {

class RandomFlyPos;

// A flying reptile gliding from fly point to fly point, crying now and then on arrival.
class QuetzalcoatlusBehavior : public engine::Behaviour {
public:
    static constexpr float kArrived = 0.1f;

    engine::Ref<RandomFlyPos> rdPos;
    engine::Vector3 pos;
    float speed = 10.0f;
    float distance = 0.0f;

    void Start() override;
    void Update() override;

private:
    void MaybeCry();
    engine::Tween move_;
    engine::Vector3 moveGoal_;
};

}  // namespace game
