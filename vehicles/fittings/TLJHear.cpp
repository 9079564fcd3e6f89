/*
 * Turns the part toward 4 degrees per unit of steering at 50 degrees per second, so going from 0
 * to a steering value of 1 takes 0.08 seconds.
 */
#include "vehicles/fittings/TLJHear.h"

#include "platform/core/Mathf.h"
#include "platform/core/Transform.h"
#include "platform/input/CarInput.h"
#include "platform/runtime/Time.h"

namespace game {

void TLJHear::Update() {
    float target = kDegreesPerSteer * engine::CarInput::GetAxis("Horizontal");
    nowangel = engine::Mathf::MoveTowards(nowangel, target, kDegreesPerSecond * engine::Time::deltaTime());
    transform()->set_localEulerAngles({-90.0f, nowangel, 0.0f});
}

}  // namespace game
