#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"

namespace game {

class Vehicle;

// One steering behaviour of an agent: the force it wants, scaled by `weight` when the agent
// sums them. The agent is the `Vehicle` on the same object, taken on the first frame.
class Steering : public engine::Behaviour {
public:
    float weight = 1.0f;
    engine::Ref<Vehicle> m_vehicle;

    virtual engine::Vector3 Force() { return engine::Vector3::zero(); }

    void Start() override;

protected:
    // Own position and the agent's velocity (zero without an agent).
    engine::Vector3 Position() const;
    engine::Vector3 AgentVelocity() const;
};

// unit(x): x scaled to length 1, or zero for a zero vector.
engine::Vector3 SteeringUnit(const engine::Vector3& v);

}  // namespace game
