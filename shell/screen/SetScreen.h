#pragma once

#include "platform/core/Behaviour.h"
#include "shell/screen/SetScreenType.h"

namespace game {

// Sets the render resolution from a design size: the mobile scale renders at the design's
// height with the device's aspect (only on devices larger than the design), the design scale
// at the design size itself.
class SetScreen : public engine::Behaviour {
public:
    SetScreenType setType = SetScreenType::SetMobileResolutionScale;
    int designedWidth = 800;
    int designedHight = 480;
    bool autoSet = true;
    // Computed once and reused by later calls; set in content to force a size.
    int scaleWidth = 0;
    int scaleHeight = 0;

    void Awake() override;
    void Set();
    void SetMobileResolutionScale();
    void SetDesignResolutionScale();
};

}  // namespace game
