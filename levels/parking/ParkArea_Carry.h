#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace game {

class ParkTriger;

// A quick bay for cargo pickups: no edges and no bar, only a short stop in its centre.
class ParkArea_Carry : public engine::Behaviour {
public:
    engine::Ref<ParkTriger> center;
    float time = 0.0f;
    float completeTime = 0.1f;
    bool succeed = false;
    float targetSpeed = 0.0f;

    void Update() override;
};

}  // namespace game
