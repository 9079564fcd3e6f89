#pragma once

#include <string>

#include "platform/core/Ref.h"
#include "platform/core/SceneEvent.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "services/SDKComponent.h"

namespace game {

// A rewarded-video button with a cooldown shared by every button of its keyword: after
// `watchTimes` paid-out videos it gives way to a wait button counting `waitTime` down. The
// cycle survives restarts in the stored settings.
class WatchAdGetReward : public SDKComponent {
public:
    std::string analyticsKeyWord;
    std::string keyWord;
    engine::Ref<engine::Button> watchAdButton;
    engine::Ref<engine::Button> waitAdButton;
    engine::Ref<engine::Button> noAdButton;
    engine::Ref<engine::Text> text;
    int watchTimes = 3;
    float waitTime = 600.0f;
    bool nowAdState = false;
    bool wait = false;
    double lastTime = 0.0;
    float keepTime = 0.0f;
    engine::SceneEvent OnReward;
    bool autoAddWatchAdButtonEffect = true;

    static void ToggleButton(engine::Button* button, bool flag);

    void FreshButtonState();
    void OnWatchVideo();
    void OnRewardAdCompleted() override;

    void Start() override;
    void Update() override;

private:
    std::string Key(const char* suffix) const { return keyWord + suffix; }
    // The stored end of the wait, or false (with an error line) when it does not read.
    bool ReadLastTime();
    static bool HubReady();
};

}  // namespace game
