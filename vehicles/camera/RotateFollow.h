#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

namespace game {

// Takes only its target's pitch, as its own local rotation.
class RotateFollow : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> target;

    void Update() override;
};

}  // namespace game
