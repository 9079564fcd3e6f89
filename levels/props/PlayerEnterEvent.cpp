#include "levels/props/PlayerEnterEvent.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"

namespace game {

void PlayerEnterEvent::OnTriggerEnter(engine::Collider* other) {
    if (entered || !other) return;
    // The car's colliders may sit on its parts; the tag is on the car itself.
    for (const engine::Transform* t = other->transform(); t; t = t->parent()) {
        if (!t->gameObject()->CompareTag("Player")) continue;
        entered = true;
        onEnter.Invoke();
        return;
    }
}

}  // namespace game
