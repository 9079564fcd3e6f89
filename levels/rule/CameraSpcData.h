#pragma once

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"

namespace game {

// The scene's camera presets that the level's camera button cycles through.
class CameraSpcData : public engine::Behaviour {
public:
    std::vector<std::string> list;

    // Hands the list to the scene's level rule.
    void Awake() override;
};

}  // namespace game
