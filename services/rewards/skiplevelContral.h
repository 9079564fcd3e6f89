#pragma once

#include "platform/core/Behaviour.h"

namespace game {

// Shows its object only while there is a locked next level to skip to.
class skiplevelContral : public engine::Behaviour {
public:
    void Start() override;
};

}  // namespace game
