/*
 * Loads the caged dinosaur onto the truck in two stages: MissionStart takes both objects from the
 * level rule, and the notice posted by LightTrigger then attaches one to the other and completes
 * the node. The spawn must have stored its dinosaur on the rule before this node starts.
 */
#include "levels/dinosaurs/EatEventComplete.h"

#include "levels/parking/DinosaurCarContral.h"
#include "levels/rule/CarParkGameRule.h"
#include "levels/rule/FreshCarColliders.h"
#include "platform/core/Debug.h"
#include "platform/core/Transform.h"
#include "platform/physics/CarController.h"
#include "platform/physics/Collider.h"
#include "platform/runtime/NotificationCenter.h"

namespace game {

void EatEventComplete::Start() { engine::NotificationCenter::Default().AddObserver(this, "eatFoodComplete"); }

void EatEventComplete::MissionStart() {
    MissionNode::MissionStart();
    if (CarParkGameRule* rule = CarParkGameRule::single.get()) {
        if (rule->userCar) usercar = rule->userCar->gameObject();
        dinosaur = rule->dinosaur;
    }
}

void EatEventComplete::eatFoodComplete() {
    // Notices are ignored while the node is inactive or after a successful load. The error path
    // below leaves loaded_ false, so a later notice can still succeed.
    if (!isActive || loaded_) return;
    auto* truck = usercar ? usercar->GetComponent<DinosaurCarContral>() : nullptr;
    if (!truck || !truck->DinosaurPosition || !dinosaur) {
        engine::Debug::LogError("Node " + name() + ": no truck cage or dinosaur to load", this);
        return;
    }
    loaded_ = true;
    engine::Transform* t = dinosaur->transform();
    t->SetParent(truck->DinosaurPosition.get(), false);
    t->set_localPosition(engine::Vector3::zero());
    t->set_rotation(truck->DinosaurPosition->rotation());
    // With its collider off, the riding dinosaur cannot push against the truck that carries it.
    if (auto* body = dinosaur->GetComponent<engine::Collider>()) body->set_enabled(false);
    if (auto* colliders = usercar->GetComponent<FreshCarColliders>()) colliders->freshWheelColliders();
    MissionComplete();
}

}  // namespace game
