/*
 * These functions reduce screen orientations to a portrait and a landscape class, test a config
 * against such a class, and give orientations and configs a readable form for logs.
 */
#include "promotion/orientation/ScreenOrientationConfig.h"

#include "platform/core/Format.h"

namespace game::PromotSystem {

using engine::ScreenOrientation;

ScreenOrientation ScreenOrientationConfig::ClampScreenOrientationType(ScreenOrientation target) {
    switch (target) {
        case ScreenOrientation::LandscapeLeft:
        case ScreenOrientation::LandscapeRight: return ScreenOrientation::LandscapeLeft;
        case ScreenOrientation::PortraitUpsideDown: return ScreenOrientation::Portrait;
        // Unknown and AutoRotation belong to neither class and come back unchanged, so a caller
        // cannot count on getting Portrait or LandscapeLeft.
        default: return target;
    }
}

bool ScreenOrientationConfig::IsAvailableOrientation(ScreenOrientation targetOrientation) const {
    // AutoRotation matches any target; a fixed orientation matches its own class only.
    const bool matches = orientation == ScreenOrientation::AutoRotation ||
                         ClampScreenOrientationType(orientation) == ClampScreenOrientationType(targetOrientation);
    switch (ClampScreenOrientationType(targetOrientation)) {
        case ScreenOrientation::LandscapeLeft:
            // One flag of the class is enough: with only autorotateToLandscapeRight set, an
            // auto-rotating config accepts LandscapeLeft too. A fixed orientation also needs a
            // flag, so LandscapeLeft with both landscape flags off gives false.
            return matches && (autorotateToLandscapeLeft || autorotateToLandscapeRight);
        case ScreenOrientation::Portrait: return matches && (autorotateToPortrait || autorotateToPortraitUpsideDown);
        default: return matches;
    }
}

const char* ScreenOrientationConfig::OrientationName(ScreenOrientation value) {
    switch (value) {
        case ScreenOrientation::Portrait: return "Portrait";
        case ScreenOrientation::PortraitUpsideDown: return "PortraitUpsideDown";
        case ScreenOrientation::LandscapeLeft: return "LandscapeLeft";
        case ScreenOrientation::LandscapeRight: return "LandscapeRight";
        case ScreenOrientation::AutoRotation: return "AutoRotation";
        // The results are string literals, so callers may keep the pointer without owning it.
        default: return "Unknown";
    }
}

std::string ScreenOrientationConfig::ToString() const {
    // The name is passed last but printed first through {5}; the flags follow in the order
    // landscape left, landscape right, portrait, upside down.
    return engine::Format("{5} Config {0}:{1},{2},{3},{4}", OrientationName(orientation), autorotateToLandscapeLeft,
                          autorotateToLandscapeRight, autorotateToPortrait, autorotateToPortraitUpsideDown, tempName);
}

}  // namespace game::PromotSystem
