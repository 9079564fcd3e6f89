#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace engine {
class Transform;
}

namespace game {

// Trial of a sun's arc: moves its object along the spherical path from `rise` to `set`
// around `mid` (the path's offset from `mid` itself is the position) over `times` seconds.
class SlerpTest : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> rise;
    engine::Ref<engine::Transform> set;
    engine::Ref<engine::Transform> mid;
    float times = 10.0f;
    float startime = 0.0f;

    void Start() override;
    void Update() override;
};

}  // namespace game
