#pragma once

#include <string>

#include "platform/core/Behaviour.h"

namespace game {

// A sample panel that tries the three dialog forms of the message box.
class MessageBoxDemo : public engine::Behaviour {
public:
    void ShowOkTip();
    void ShowYesNo();
    void ShowOption();
    void ShowMessage(std::string text);
};

}  // namespace game
