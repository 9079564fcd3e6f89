#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

namespace game {

// Lifts one carried good to a height: its way-point holder gives the bottom, middle and top
// points (entries 0, 1, 2); the good rises or sinks toward the aimed point's height and
// stops close to it.
class TranslateToTarget : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::Transform>> points;
    engine::Ref<engine::Transform> target;
    float speed = 1.5f;
    bool isMoving = false;

    void ChangeToTopPoint();
    void Update() override;
};

}  // namespace game
