#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Color.h"
#include "platform/core/Ref.h"
#include "platform/physics/CarController.h"
#include "platform/render/SpriteRenderer.h"

namespace game {

// A rear lamp that glows while the driver brakes (the handbrake button) or steers to its side
// under throttle, fading in and out smoothly. Dark while the car is not being driven.
class BackLight : public engine::Behaviour {
public:
    engine::Ref<engine::CarController> targetCar;
    engine::Ref<engine::SpriteRenderer> sprender;
    bool isRight = false;
    engine::Color currentColor;

    void Start() override;
    void Update() override;
    void ToggleLight(bool lightFlag);

    static constexpr float kFadeRate = 5.0f;  // share of the gap closed per second
};

}  // namespace game
