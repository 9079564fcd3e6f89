#pragma once

#include "platform/core/Behaviour.h"

namespace game {

// A stand-alone settings button: toggles the settings panel and its "setBtn" tween.
class SettingBtn : public engine::Behaviour {
public:
    void settingClick();
};

}  // namespace game
