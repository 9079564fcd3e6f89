#pragma once

#include <memory>

#include "platform/core/GameObject.h"
#include "platform/render/Mesh.h"
#include "vehicles/steering/Steering.h"

namespace game {

// Heads for the target at full speed and, inside `slowDownDistance`, is pulled toward it in
// proportion to the distance left, braking against its own velocity.
class SteeringForArrive : public Steering {
public:
    engine::Ref<engine::GameObject> target;
    float slowDownDistance = 0.0f;
    bool isPlanar = true;
    std::shared_ptr<engine::Mesh> mesh;  // the scene editor draws its outline
    float maxSpeed = 0.0f;               // the agent's, taken on the first frame

    engine::Vector3 Force() override;
    void Start() override;
};

}  // namespace game
