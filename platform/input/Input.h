#pragma once

#include <string_view>

#include "platform/core/Vector3.h"
#include "platform/input/DeviceOrientation.h"
#include "platform/input/KeyCode.h"
#include "platform/input/Touch.h"

namespace engine {

// The game's reading of raw input: named axes and buttons of the input settings, keys,
// touches, the mouse, the accelerometer and how the device is held. Every call reads the
// current engine's InputSystem, which changes only at the input phase of a frame; "Down" and
// "Up" hold for exactly that one frame.
//
// An axis or button name the settings lack is an error line (once per name) and reads 0 or
// false.
class Input {
public:
    static float GetAxis(std::string_view axisName);
    // Without easing: -1, 0 or 1 for keys.
    static float GetAxisRaw(std::string_view axisName);
    static bool GetButton(std::string_view buttonName);
    static bool GetButtonDown(std::string_view buttonName);
    static bool GetButtonUp(std::string_view buttonName);

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool anyKey();
    static bool anyKeyDown();

    static int touchCount();
    // A default touch (and an error line) for an index out of range.
    static Touch GetTouch(int index);
    static bool multiTouchEnabled();
    static void set_multiTouchEnabled(bool value);

    // In screen pixels from the lower-left corner; z is 0.
    static Vector3 mousePosition();
    // 0 primary, 1 secondary, 2 middle.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);

    // In units of g; (0, 0, -1) for a device lying face up.
    static Vector3 acceleration();
    static DeviceOrientation deviceOrientation();
};

}  // namespace engine
