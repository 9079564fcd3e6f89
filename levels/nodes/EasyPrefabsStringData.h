#pragma once

#include <string>

namespace game {

// One node-data entry stored with a level template: which public field of the node class it
// sets, the value's type text ("System.Boolean", "System.Single", ...) and the value as text.
struct EasyPrefabsStringData {
    std::string Name;
    std::string type;
    std::string value;
};

}  // namespace game
