#pragma once

#include "platform/anim/Animator.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/physics/CharacterController.h"

namespace game {

// The steered dinosaur: the touch kit's "VerticalAni" walks it in speed bands, "HorizontalAni"
// turns it (mirrored while it backs up). Once it has eaten it is the cage walk's, not the
// player's.
class DinosaursContral : public engine::Behaviour {
public:
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::CharacterController> cc;
    float VerticalValue = 0.0f;
    float HorizontalValue = 0.0f;
    float rotSpeed = 35.0f;
    float speed = 20.0f;
    float speedScale = 1.5f;
    bool eatFoodState = false;
    int dire = 1;
    float time = 0.0f;

    void Update() override;
    void setZero();
    void timeBox();

    // The ground speed a stick reading walks at (negative: backwards); 0 stands still.
    float BandSpeed(float vertical) const;
    // Steers and walks by one frame of `vertical` / `horizontal` over `dt` seconds.
    void Steer(float vertical, float horizontal, float dt);

private:
    static float ReadAxis(const char* name);
};

}  // namespace game
