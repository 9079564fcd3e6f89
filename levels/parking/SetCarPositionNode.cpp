/*
 * Moves the level's current car to this node's position and angles, then completes. Start runs
 * MissionInit and MissionStart itself, and the move follows after a short delay, repeated until
 * the rule has a car.
 */
#include "levels/parking/SetCarPositionNode.h"

#include "platform/core/Transform.h"
#include "platform/physics/CarController.h"
#include "levels/rule/CarParkGameRule.h"

namespace game {

void SetCarPositionNode::Start() {
    MissionInit();
    MissionStart();
}

void SetCarPositionNode::MissionInit() {
    if (view) view->SetActive(false);
    MissionNode::MissionInit();
}

void SetCarPositionNode::MissionStart() {
    MissionNode::MissionStart();
    Invoke("SetCarPosition", 0.1f);
}

void SetCarPositionNode::SetCarPosition() {
    CarParkGameRule* rule = CarParkGameRule::single.get();
    // LoaderCar::loaderCar fills userCar. Until then the node stays incomplete and looks again
    // every 0.1 seconds, with no limit on the tries.
    if (!rule || !rule->userCar) {
        // The car node may run after this one on the same frames: try again shortly.
        Invoke("SetCarPosition", 0.1f);
        return;
    }
    engine::Transform* car = rule->userCar->transform();
    car->set_position(transform()->position());
    car->set_eulerAngles(transform()->eulerAngles());
    MissionComplete();
}

}  // namespace game
