/*
 * Moves the arrow to its anchor each frame and turns it to the target by heading. Hiding is done
 * by zero scale, so LateUpdate keeps running and can show it again.
 */
#include "levels/minimap/MissionArrow.h"

#include <cmath>

#include "platform/core/Color.h"

namespace game {

void MissionArrow::ChangeColor(float r, float g, float b, float a) {
    if (arrowMat) arrowMat->SetColor("_Color", engine::Color(r, g, b, a));
}

void MissionArrow::LateUpdate() {
    engine::Transform* self = transform();
    if (!lookTarget || !target) {
        self->set_localScale(engine::Vector3::zero());
        return;
    }
    self->set_position(target->position());
    self->LookAt(lookTarget->position());
    self->set_eulerAngles(engine::Vector3(0, self->eulerAngles().y, 0));
    self->Rotate(angleOffset);

    point = self->position();
    point2 = lookTarget->position();
    // Same height for both, so the distance ignores climbs and drops.
    point2.y = point.y;
    float distance = engine::Vector3::Distance(point, point2);
    bool inRange = distance >= 50.0f && distance <= 3000.0f;
    self->set_localScale(inRange && show ? engine::Vector3::one() : engine::Vector3::zero());

    engine::Vector3 anchorAhead = target->forward();
    engine::Vector3 arrowAhead = self->forward();
    anchorAhead.y = 0;
    arrowAhead.y = 0;
    float angle = engine::Vector3::Angle(anchorAhead.normalized(), arrowAhead.normalized());
    // t is 1 straight ahead or behind and 0 at the side: 45 degrees give 0.5, so with the default
    // values x leans 7.5 and z 10. The next LateUpdate applies them.
    float t = std::fabs(angle - 90.0f) / 90.0f;
    angleOffset.x = t * value1;
    angleOffset.z = (1.0f - t) * value2;
}

}  // namespace game
