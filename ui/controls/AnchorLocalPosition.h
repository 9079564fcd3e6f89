#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Vector3.h"

namespace game {

// Moves its object while its direct children stay where they are (layout work).
class AnchorLocalPosition : public engine::Behaviour {
public:
    engine::Vector3 anchorValue{1.0f, 1.0f, 1.0f};
    engine::Vector3 targetPosition;

    void SetToAnchorPositionWithoutChangeChildren();
    void SetToTargetPositionWithoutChangeChildren();
};

}  // namespace game
