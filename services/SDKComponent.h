#pragma once

#include "platform/core/Behaviour.h"

namespace game {

// Base of every component the ad hub calls back: reward receivers, unlock dialogs, banner
// placements. All hooks are empty here; receivers override the ones they need.
class SDKComponent : public engine::Behaviour {
public:
    // After the ad switches changed.
    virtual void FreashData() {}
    virtual void TwPostSucceeded() {}
    virtual void FBPostSucceeded() {}
    // On the component that asked for a rewarded video, once the video has paid out.
    virtual void OnRewardAdCompleted() {}
};

}  // namespace game
