/*
 * Decides from the input axes each frame whether the lamp should glow, then moves the sprite's
 * alpha toward 1 or 0 and leaves its other colour channels alone.
 */
#include "vehicles/fittings/BackLight.h"

#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/core/Transform.h"
#include "platform/input/CarInput.h"
#include "platform/runtime/Time.h"

namespace game {

void BackLight::Start() {
    // Falls back to the controller on the topmost object; if that has none either, Update treats
    // the car as driven.
    if (!targetCar) targetCar = transform()->root()->gameObject()->GetComponent<engine::CarController>();
    sprender = GetComponent<engine::SpriteRenderer>();
    if (!sprender) return;
    currentColor = sprender->color;
    currentColor.a = 0.0f;
    sprender->color = currentColor;
}

void BackLight::Update() {
    using engine::CarInput;
    bool driving = !targetCar || targetCar->canControl;
    float steering = CarInput::GetAxis("Horizontal");
    bool toMySide = isRight ? steering > 0.0f : steering < 0.0f;
    bool lit = driving && (CarInput::GetButton("Jump") || (CarInput::GetAxis("Vertical") != 0.0f && toMySide));
    ToggleLight(lit);
}

void BackLight::ToggleLight(bool lightFlag) {
    if (!sprender) return;
    currentColor = sprender->color;
    // Closes a share of the remaining gap: at 0.02 s a frame the share is 0.1, so alpha goes 0,
    // 0.1, 0.19 and slows near the goal.
    currentColor.a = engine::Mathf::Lerp(currentColor.a, lightFlag ? 1.0f : 0.0f, kFadeRate * engine::Time::deltaTime());
    sprender->color = currentColor;
}

}  // namespace game
