#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"
#include "platform/physics/Rigidbody.h"
#include "platform/tween/Tween.h"

namespace game {

// A flyable helicopter on a rigid body. On the ground, holding the climb axis ("LeftVertical"
// negative) builds the rotor power; at full power it lifts off and hovers, and the axes push
// it as accelerations while its visible `body` banks with the stick. Sinking onto the ground
// lands it. Nothing moves while `isCanUse` is false.
class Helicopter : public engine::Behaviour {
public:
    enum class HelicoperState { Land = 0, Fly = 1 };

    bool isCanUse = false;
    float powerSpeed = 0.1f;
    float powerValue = 0.0f;
    float changeToFlyStateTime = 1.0f;
    float force = 1000.0f;
    float upAcceleration = 200.0f;
    float sideAcceleration = 200.0f;
    float forwardAcceleration = 200.0f;
    float maxSpeed = 10.0f;
    float stableValue = 0.0001f;
    float landDetectDistance = 1.0f;
    engine::Vector3 bodyAngle;
    engine::Ref<engine::Rigidbody> rigibody;
    engine::Ref<engine::GameObject> body;
    HelicoperState state = HelicoperState::Land;

    void Start() override;
    void FixedUpdate() override;

private:
    void LandStep(float climb, float dt);
    void FlyStep(float climb, float dt);
    void Right();
    bool GroundBelow() const;

    engine::Tween hover_;
};

}  // namespace game
