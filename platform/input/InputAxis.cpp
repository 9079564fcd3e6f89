/*
 * Moves a named axis one frame at a time, keeping an eased value beside the raw one, and tests its
 * keys for button reads.
 */
#include "platform/input/InputAxis.h"

#include <algorithm>

#include "platform/core/Mathf.h"

namespace engine {
void InputAxis::Step(float dt, const std::function<bool(KeyCode)>& held, Vector3 mouseDelta) {
    if (type == InputAxisType::Mouse) {
        value_ = raw_ = mouseDelta[mouseAxis == 1 ? 1 : 0] * sensitivity;
        return;
    }
    auto isHeld = [&](KeyCode k) { return k != KeyCode::None && held(k); };
    float target = 0.0f;
    // Opposite keys held together cancel to 0, so the axis then falls back at gravity.
    if (isHeld(positiveButton) || isHeld(altPositiveButton)) target += 1.0f;
    if (isHeld(negativeButton) || isHeld(altNegativeButton)) target -= 1.0f;
    raw_ = target;
    if (target != 0.0f) {
        // From 0.6 toward -1 with a step of 0.3, snap gives -0.3 at once; without it the value is
        // 0.3.
        if (snap && value_ != 0.0f && (value_ > 0.0f) != (target > 0.0f)) value_ = 0.0f;
        value_ = Mathf::MoveTowards(value_, target, sensitivity * dt);
    } else {
        value_ = Mathf::MoveTowards(value_, 0.0f, gravity * dt);
    }
}

bool InputAxis::AnyKey(const std::function<bool(KeyCode)>& test) const {
    for (KeyCode k : {positiveButton, negativeButton, altPositiveButton, altNegativeButton})
        if (k != KeyCode::None && test(k)) return true;
    return false;
}

}  // namespace engine
