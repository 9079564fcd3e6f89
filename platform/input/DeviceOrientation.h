#pragma once

namespace engine {

// How the device is held (not what the screen shows).
enum class DeviceOrientation : int {
    Unknown,
    Portrait,
    PortraitUpsideDown,
    LandscapeLeft,
    LandscapeRight,
    FaceUp,
    FaceDown,
};

}  // namespace engine
