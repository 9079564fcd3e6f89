#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace game {

// Keeps the screen awake while the game has the focus and hands sleeping back to the system
// setting when it is paused, loses the focus or quits. One for the whole run.
class ScreenSleepManager : public engine::Behaviour {
public:
    bool disableScreenSleepWhenFocuson = true;
    bool enableScreenSlepWhenQuit = true;
    static inline engine::Ref<ScreenSleepManager> _instance;

    void Reset();  // editor: names the object after the manager
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focus) override;
    void OnApplicationQuit() override;

    void SetScreenNeverSleep();
    void SetScreenSleepWithSystemSetting();
};

}  // namespace game
