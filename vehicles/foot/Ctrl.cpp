/*
 * Sets one velocity on start and leaves the motion to physics; without a rigid body it does
 * nothing.
 */
#include "vehicles/foot/Ctrl.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Rigidbody.h"

namespace game {

void Ctrl::Start() {
    if (auto* body = gameObject()->GetComponent<engine::Rigidbody>()) body->set_velocity({10.0f, 0.0f, 0.0f});
}

}  // namespace game
