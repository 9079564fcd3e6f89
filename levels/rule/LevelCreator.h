#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

namespace game {

// Shuffles a level's layout: keeps `number` random mission objects and one random final
// object, moves the start point onto another mission spot and removes the other candidates.
class LevelCreator : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> missionlist;
    std::vector<engine::Ref<engine::GameObject>> finallist;
    engine::Ref<engine::Transform> startpoint;
    int number = 4;

    void CreartLevel();
};

}  // namespace game
