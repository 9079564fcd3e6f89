#pragma once

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneEvent.h"
#include "services/SDKComponent.h"

namespace game {

// A reward button that shows one of two objects, whether a video can be watched now or not,
// and raises its events; what a video pays is bound to OnReward.
class WatchAdButtonWithTwoStates : public SDKComponent {
public:
    std::string analyticsKeyWord;
    bool adStateFlag = false;
    bool preAdStateFalg = true;
    engine::Ref<engine::GameObject> availableObject;
    engine::Ref<engine::GameObject> noAvailableObject;
    engine::SceneEvent onNoAvailable;
    engine::SceneEvent OnReward;

    // Sets the object's active flag when it differs; nothing without an object.
    static void ToggleActive(engine::GameObject* target, bool flag);

    void SetAdState();
    void CheckAdState(bool ignorePreState);
    void CheckVidwoAdPreloadState() { CheckAdState(false); }
    void OnClickWatchVideo();
    void OnRewardAdCompleted() override;

    void Awake() override;
    void Update() override;
};

}  // namespace game
