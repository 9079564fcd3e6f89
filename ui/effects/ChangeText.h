#pragma once

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"

namespace game {

// Rotates the text of its own text element every few seconds of game time, fading each in.
class ChangeText : public engine::Behaviour {
public:
    std::vector<std::string> strs;
    int nowIndex = 0;
    float changetime = 2.0f;

    void Start() override;
    void Change();

private:
    bool loggedEmpty_ = false;
};

}  // namespace game
