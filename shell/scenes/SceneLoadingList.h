#pragma once

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"

namespace game {

// The scene names a test build's scene switcher offers in its dropdowns.
class SceneLoadingList : public engine::Behaviour {
public:
    std::vector<std::string> sceneList;
};

}  // namespace game
