/*
 * Flattens the direction to a point into a yaw and steps the object's rotation toward it by a
 * capped angle.
 */
#include "vehicles/TurnToward.h"

#include "platform/core/Quaternion.h"

namespace game {

void TurnTowardHeading(engine::Transform* self, const engine::Vector3& point, float maxDegrees) {
    engine::Vector3 flat = point - self->position();
    flat.y = 0.0f;
    // A zero vector has no heading to turn to.
    if (flat.sqrMagnitude() <= 0.0f) return;
    const float yaw = engine::Quaternion::LookRotation(flat).eulerAngles().y;
    self->set_rotation(
        engine::Quaternion::RotateTowards(self->rotation(), engine::Quaternion::Euler(0.0f, yaw, 0.0f), maxDegrees));
}

}  // namespace game
