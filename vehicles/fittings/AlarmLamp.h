#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/render/LensFlare.h"

namespace game {

// A flashing beacon: its flare pulses to red and back for as long as it exists.
class AlarmLamp : public engine::Behaviour {
public:
    engine::Ref<engine::LensFlare> light;

    void Start() override;
};

}  // namespace game
