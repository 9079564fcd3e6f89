#pragma once

#include "platform/core/Behaviour.h"

namespace game {

// Trial: writes a line whenever something enters its volume.
class triggrttrrtrt : public engine::Behaviour {
public:
    void OnTriggerEnter(engine::Collider*) override;
};

}  // namespace game
