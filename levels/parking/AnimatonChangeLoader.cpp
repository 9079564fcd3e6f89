/*
 * Hands control from the dinosaur back to the car within a single start call. The fade is only
 * begun here, and the switch does not wait for it.
 */
#include "levels/parking/AnimatonChangeLoader.h"

#include "platform/core/Debug.h"
#include "platform/physics/CarController.h"
#include "levels/rule/CarParkGameRule.h"
#include "levels/rule/CarParkUICtrl.h"
#include "levels/rule/FreshCarColliders.h"
#include "ui/dialogs/FadeEffect.h"
#include "vehicles/camera/SmoothFollow.h"

namespace game {

void AnimatonChangeLoader::MissionStart() {
    MissionNode::MissionStart();
    FadeEffect::DoFade(0.3f, nullptr, "", 0.3f);
    changeToCar();
    // Completes even when changeToCar returned early, so the chain goes on.
    MissionComplete();
}

void AnimatonChangeLoader::changeToCar() {
    CarParkGameRule* rule = CarParkGameRule::single.get();
    if (!rule) {
        engine::Debug::LogError("No level rule to hand the car back to", this);
        return;
    }
    // Comes before the vehicle check, so the dinosaur controls close even if there is no car to
    // return to.
    if (rule->uiCtrl) rule->uiCtrl->closeDinosaurContral();
    if (!rule->userCar) {
        engine::Debug::LogError("No vehicle to change back to", this);
        return;
    }
    if (auto* colliders = rule->userCar->gameObject()->GetComponent<FreshCarColliders>())
        colliders->freshCloseColliders();
    // The camera gets its new target before it changes to the "Cam1" view.
    if (rule->followCamera) {
        rule->followCamera->target = rule->userCar->transform();
        rule->followCamera->ChangeCameraByName("Cam1");
    }
}

}  // namespace game
