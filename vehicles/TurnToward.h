#pragma once

#include "platform/core/Transform.h"
#include "platform/core/Vector3.h"

namespace game {

// Turns `self` toward the heading (yaw only; pitch and roll dropped) that faces `point`, by
// at most `maxDegrees`. Nothing turns when the point is straight above or below.
void TurnTowardHeading(engine::Transform* self, const engine::Vector3& point, float maxDegrees);

}  // namespace game
