#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Vector3.h"

namespace game {

// Keeps a snow emitter a little ahead of and above the main camera, facing its view.
class SnowCtrl : public engine::Behaviour {
public:
    float distanc = 0.5f;
    float height = 0.5f;
    engine::Vector3 dir = engine::Vector3::forward();  // the last flat view direction

    void Update() override;
};

}  // namespace game
