#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

namespace game {

// The points the flying reptiles roam between.
class RandomFlyPos : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::Transform>> pos;

    engine::Vector3 getRandomPos() const;
};

}  // namespace game
