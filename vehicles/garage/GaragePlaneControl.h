#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"

namespace engine {
class Transform;
}

namespace game {

class Garage;

// The garage's turntable: while the shown car changes, the plane carrying the models slides
// out towards its hide point, swaps the model there and slides back, turning as it goes.
class GaragePlaneControl : public engine::Behaviour {
public:
    engine::Ref<Garage> targetGarage;
    int preIndex = 0;
    engine::Ref<engine::Transform> planeRoot;
    engine::Vector3 rotationSpeed;  // degrees per second about the plane's own axes
    bool keepRotationInMoveAction = false;
    bool inAction = false;
    engine::Ref<engine::Transform> showPosition;
    engine::Ref<engine::Transform> hidePosition;
    engine::Vector3 showDirection;
    float distanceThreshold = 0.05f;
    float moveActionSpeed = 0.2f;  // world units per frame

    void Start() override;
    void Update() override;

private:
    int ShownIndex() const;
    void Rotate();
    void Slide(float direction);
};

}  // namespace game
