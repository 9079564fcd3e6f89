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
    // Two open ends that touch both stay: removing either would lose a route end.
    if (!touching || touching == this || !touching->next) return;
    next = touching->next;
    engine::Object::Destroy(touching->gameObject());
}

}  // namespace game
