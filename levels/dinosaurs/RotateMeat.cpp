/*
 * Turns the object by elapsed time, rebuilding its rotation from yaw alone, so a pitch or roll is
 * dropped.
 */
#include "levels/dinosaurs/RotateMeat.h"

#include "platform/core/Transform.h"
#include "platform/runtime/Time.h"

namespace game {

void RotateMeat::Update() {
    const float step = engine::Time::deltaTime() * degreesPerSecond;
    const float yaw = transform()->eulerAngles().y;
    transform()->set_rotation(engine::Quaternion::AngleAxis(yaw + step, engine::Vector3::up()));
    totalRotation += step;
}

}  // namespace game
