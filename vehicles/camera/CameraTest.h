#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/core/Vector3.h"

namespace game {

// A debug camera: rides on its target, follows its rotation with damping per axis (or rolls
// upright by itself), and prints both rotations on screen.
class CameraTest : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> target;
    engine::Vector3 angleOffset;
    engine::Vector3 angleDamping;
    bool autoRotate = false;
    engine::Vector3 wantAngle;

    void Update() override;
    void OnGUI() override;
};

}  // namespace game
