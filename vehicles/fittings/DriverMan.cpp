#include "vehicles/fittings/DriverMan.h"

#include "platform/core/GameObject.h"
#include "platform/input/CarInput.h"

namespace game {

void DriverMan::Start() { animator = GetComponent<engine::Animator>(); }

void DriverMan::Update() {
    if (!animator) return;
    float steering = engine::CarInput::GetAxis("Horizontal");
    const char* state = steering > 0.0f ? "DriveTurnRight" : steering < 0.0f ? "DriveTurnLeft" : "IdleDrive";
    // Cross-fading into the state already playing would restart it on every frame of a turn.
    if (animator->GetCurrentAnimatorStateInfo(0).IsName(state)) return;
    animator->CrossFade(state, 0.1f, 0);
}

}  // namespace game
