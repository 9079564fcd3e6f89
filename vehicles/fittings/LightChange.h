#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/render/Light.h"

namespace game {

// A light that runs red, green, blue and back again for as long as it exists.
class LightChange : public engine::Behaviour {
public:
    engine::Ref<engine::Light> slight;

    void Start() override;
};

}  // namespace game
