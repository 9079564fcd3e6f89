#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace engine {
class Toggle;
}

namespace game {

// The main menu: play, help, and the settings drawer with the sound and music switches.
class Cover : public engine::Behaviour {
public:
    engine::Ref<engine::Toggle> music;
    engine::Ref<engine::Toggle> sound;

    void Start() override;
    void OnSound(bool ison);
    void OnMusic(bool ison);
    void OnSetting();
    void OnCloseSetting();
    void OnHelp();
    void OnPlayer();
    bool settingOpen() const { return isSettingOpen; }

private:
    bool isSettingOpen = false;
};

}  // namespace game
