#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace engine {
class Transform;
}

namespace game {

// A parking-area trigger volume: how many vehicle parking colliders ("ParkCube") are inside,
// and the last one that came in. Any "ParkCube" leaving forgets that one, even while another
// is still inside: the bay then waits until a "ParkCube" enters again.
class ParkTriger : public engine::Behaviour {
public:
    int hitCount = 0;
    engine::Ref<engine::Transform> target;

    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;
};

}  // namespace game
