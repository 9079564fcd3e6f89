#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/core/Vector3.h"

namespace game {

// A chase camera that keeps `distance` from its target along a direction fixed in the
// target's own space, turning toward it at `changeSpeed`, and looks at the target.
class CarCameraCtrl : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> target;
    float distance = 0.0f;
    float changeSpeed = 1.0f;
    engine::Vector3 dir;            // wanted direction from the target to the camera, target space
    engine::Vector3 nownormalized;  // current unit direction, world space

    void Update() override;
};

}  // namespace game
