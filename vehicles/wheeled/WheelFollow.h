#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Quaternion.h"
#include "platform/core/Ref.h"
#include "platform/physics/WheelCollider.h"

namespace game {

// Keeps its object on a wheel collider's pose: a visible wheel, a mudguard, a light.
class WheelFollow : public engine::Behaviour {
public:
    engine::Ref<engine::WheelCollider> wheel;
    engine::Vector3 pos;
    engine::Quaternion rot;

    void Update() override;
};

}  // namespace game
