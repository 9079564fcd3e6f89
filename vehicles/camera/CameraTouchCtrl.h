#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Vector3.h"

namespace game {

// The garage's orbit camera: turns its own object around the shown car by the touch pad's
// "TX" and "TY" axes, tilts it within 9..40 degrees, drifts slowly on its own, and swings
// back to its starting view on "ResetCamera".
class CameraTouchCtrl : public engine::Behaviour {
public:
    float speed = 0.5f;  // degrees per second per unit of touch axis at a 1280 px wide screen
    engine::Vector3 angle;
    engine::Vector3 nowAngle;
    engine::Vector3 oldAngle;
    bool useAutoRota = true;

    void ResetCamera();

    void Start() override;
    void Update() override;
};

}  // namespace game
