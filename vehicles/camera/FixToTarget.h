#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

namespace game {

// Sits on its target, facing the target's way, once the frame's updates have moved it.
class FixToTarget : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> target;

    void LateUpdate() override;
};

}  // namespace game
