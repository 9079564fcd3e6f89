#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/render/Projector.h"

namespace game {

// A lamp's light pool is projected only while the lamp is on screen.
class LampCull : public engine::Behaviour {
public:
    engine::Ref<engine::Projector> light;

    void Start() override { Switch(false); }
    void OnBecameVisible() override { Switch(true); }
    void OnBecameInvisible() override { Switch(false); }

private:
    void Switch(bool on) {
        if (light) light->set_enabled(on);
    }
};

}  // namespace game
