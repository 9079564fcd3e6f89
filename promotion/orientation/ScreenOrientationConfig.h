#pragma once

#include <string>

#include "platform/app/Screen.h"

namespace game::PromotSystem {

// A screen orientation with the turns auto-rotation may make, applied to the device screen
// when a promotion screen opens or closes.
class ScreenOrientationConfig {
public:
    std::string tempName;
    engine::ScreenOrientation orientation = engine::ScreenOrientation::AutoRotation;
    bool autorotateToPortrait = false;
    bool autorotateToPortraitUpsideDown = false;
    bool autorotateToLandscapeRight = false;
    bool autorotateToLandscapeLeft = false;

    // Both landscapes become landscape left, upside down becomes portrait.
    static engine::ScreenOrientation ClampScreenOrientationType(engine::ScreenOrientation target);
    // Whether this config lets the screen stay in `targetOrientation`.
    bool IsAvailableOrientation(engine::ScreenOrientation targetOrientation) const;
    std::string ToString() const;
    static const char* OrientationName(engine::ScreenOrientation value);
};

}  // namespace game::PromotSystem
