#pragma once

#include <memory>

#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/runtime/NotificationCenter.h"

namespace game {

// A pair of police figures by a car: one, chosen at random, aims a gun; the other stands and
// starts walking when the scene posts "movePosition".
class PoliceContral : public engine::Behaviour {
public:
    engine::Ref<engine::Animator> police1;
    engine::Ref<engine::Animator> police2;
    std::shared_ptr<engine::AnimatorController> gunController;
    std::shared_ptr<engine::AnimatorController> standController;
    engine::Ref<engine::GameObject> gun1;
    engine::Ref<engine::GameObject> gun2;
    int policenum = 1;

    void Start() override;
    void movePosition(const engine::Notification& note);

private:
    static void Dress(engine::Animator* figure, const std::shared_ptr<engine::AnimatorController>& controller);
};

}  // namespace game
