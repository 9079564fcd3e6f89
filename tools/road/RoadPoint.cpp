/*
 * Joins routes on contact, and only from a marker whose next is still empty.
 */
#include "tools/road/RoadPoint.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"

namespace game {

engine::Vector3 RoadPoint::MarkerPosition() const { return transform()->position(); }

void RoadPoint::Start() { engine::Object::Destroy(gameObject()); }

void RoadPoint::OnTriggerEnter(engine::Collider* other) {
    if (next || !other) return;
    RoadPoint* touching = other->gameObject()->GetComponent<RoadPoint>();
    if (!touching || touching == this) return;
    // If both links are empty, this one stays empty and the other marker still goes, leaving one
    // open end.
    next = touching->next;
    engine::Object::Destroy(touching->gameObject());
}

}  // namespace game
