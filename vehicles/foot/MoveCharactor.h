#pragma once

#include "platform/anim/Animation.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/physics/CharacterController.h"

namespace game {

// A test walker on the raw keyboard and mouse axes: strafes, runs, backs up, fires a triple
// shot effect once, and turns with the mouse, cross-fading its clips to match.
class MoveCharactor : public engine::Behaviour {
public:
    float xspeed = 1.0f;
    engine::Ref<engine::Animation> ani;
    float rotateSpeed = 1.0f;
    engine::Ref<engine::GameObject> tripleFire;  // where the effect is mounted

    void Start() override;
    void FixedUpdate() override;

private:
    void Move(engine::Vector3 localVelocity);
    void Fade(const char* clip);

    engine::Ref<engine::CharacterController> cc;
    engine::Ref<engine::GameObject> triplefire;
};

}  // namespace game
