#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace engine {
class Rigidbody;
}

namespace game {

// A customer stop: the vehicle counts as stopped here once it no longer rolls forward or
// back, and is then held still. Once stopped, it stays stopped.
class EasyParkTrigger : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> target;
    engine::Ref<engine::Rigidbody> carbody;
    bool parkOk = false;

    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;
    void Update() override;
};

}  // namespace game
