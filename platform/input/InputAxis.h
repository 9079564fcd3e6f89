#pragma once

#include <functional>
#include <string>

#include "platform/core/Vector3.h"
#include "platform/input/KeyCode.h"

namespace engine {

enum class InputAxisType : int { Key, Mouse };

// One entry of the input settings: a named axis driven by keys (which also make it a button)
// or by mouse movement. Several entries may share a name; the input reads whichever of them
// is deflected most.
//
// A key axis eases toward what its keys ask for: toward +1 or -1 at `sensitivity` units per
// second while a key is held, back toward 0 at `gravity` once released; with `snap`, pressing
// the opposite direction drops it to 0 first. A mouse axis is the mouse movement of the frame
// in pixels times `sensitivity`.
class InputAxis {
public:
    std::string name;
    InputAxisType type = InputAxisType::Key;
    KeyCode positiveButton = KeyCode::None;
    KeyCode negativeButton = KeyCode::None;
    KeyCode altPositiveButton = KeyCode::None;
    KeyCode altNegativeButton = KeyCode::None;
    float gravity = 3.0f;
    float dead = 0.001f;  // analog values nearer 0 than this read 0
    float sensitivity = 3.0f;
    bool snap = false;
    bool invert = false;
    int mouseAxis = 0;  // 0: x, 1: y

    // Advances one frame of `dt` real seconds.
    void Step(float dt, const std::function<bool(KeyCode)>& held, Vector3 mouseDelta);
    float value() const { return invert ? -value_ : value_; }
    float rawValue() const { return invert ? -raw_ : raw_; }

    // Any of its keys passes the test (for button reads).
    bool AnyKey(const std::function<bool(KeyCode)>& test) const;

private:
    float value_ = 0.0f;
    float raw_ = 0.0f;
};

}  // namespace engine
