#pragma once

#include <memory>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/input/CarInputAxis.h"

namespace game {

// Tilt steering: writes the device's sideways tilt into a car input axis each frame. The
// axis is shared with every other control of that name and stays registered, holding the
// last tilt, when the control goes away.
class AccelerometerAxis : public engine::Behaviour {
public:
    std::string axisName = "Horizontal";
    float gyroTiltMultiplier = 2.0f;
    std::shared_ptr<engine::CarInputAxis> valueAxis;

    void OnEnable() override;
    void Update() override;
};

}  // namespace game
