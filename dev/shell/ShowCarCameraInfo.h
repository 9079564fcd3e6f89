#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Vector3.h"

namespace game {

// Moves the main camera to a stored local position for presentation shots; the position is
// read from the camera as it stands with ReadTargetCamera.
class ShowCarCameraInfo : public engine::Behaviour {
public:
    engine::Vector3 targetPosition;

    void OnEnable() override;
    void ReadTargetCamera();
};

}  // namespace game
