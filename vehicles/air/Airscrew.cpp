/*
 * Turns its object each frame at a share of maxSpeed taken from the power value of the Helicopter
 * on the hierarchy's root.
 */
#include "vehicles/air/Airscrew.h"

#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/core/Transform.h"
#include "platform/runtime/Time.h"
#include "vehicles/air/Helicopter.h"

namespace game {

void Airscrew::Start() { helicopter = transform()->root()->gameObject()->GetComponent<Helicopter>(); }

void Airscrew::Update() {
    if (!helicopter) return;
    // Full speed comes early: a power of 0.5 gives 0.55 of maxSpeed, and about 0.91 already clamps
    // to 1.
    nowSpeed = engine::Mathf::Clamp(helicopter->powerValue * 1.1f, 0.0f, 1.0f) * maxSpeed;
    transform()->Rotate(engine::Vector3(0.0f, 0.0f, nowSpeed * engine::Time::deltaTime()));
}

}  // namespace game
