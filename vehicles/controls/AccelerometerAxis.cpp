/*
 * Looks the axis up once on enabling and then overwrites it each frame: a tilt of 0.3 times
 * multiplier 2 writes 0.6.
 */
#include "vehicles/controls/AccelerometerAxis.h"

#include "platform/input/CarInput.h"
#include "platform/input/Input.h"

namespace game {

void AccelerometerAxis::OnEnable() { valueAxis = engine::CarInput::EnsureAxis(axisName); }

void AccelerometerAxis::Update() {
    if (valueAxis) valueAxis->set_value(engine::Input::acceleration().x * gyroTiltMultiplier);
}

}  // namespace game
