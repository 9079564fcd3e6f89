/*
 * Sends the carriers to a parked vehicle and finishes the stop once none of them is active.
 * ParkOK, called by name from a bay on the same object, takes the vehicle's way points, starts the
 * carriers and raises detect, and Update then watches the list until it can call Finish. If ParkOK
 * has not succeeded when the timer from Start runs out, AutoDestroy removes the pickup.
 */
#include "levels/parking/CarryMission.h"

#include "levels/parking/BusRoadInfo.h"
#include "levels/parking/CarrierPerson.h"
#include "levels/parking/StopBoarding.h"
#include "platform/core/Debug.h"
#include "platform/core/Transform.h"

namespace game {
namespace {

constexpr float kCarryInterval = 2.0f;
constexpr float kWaitForTruck = 3.0f;

}  // namespace

void CarryMission::Start() { Invoke("AutoDestroy", kWaitForTruck); }

void CarryMission::AutoDestroy() {
    // The timer is not cancelled by ParkOK; it still fires and finds this flag lowered.
    if (!autoDestroy) return;
    engine::Transform* parent = transform()->parent();
    engine::Object::Destroy(parent ? parent->gameObject() : gameObject());
}

void CarryMission::SendCarrier(int index) {
    if (index < 0 || index >= static_cast<int>(list.size()) || !list[index] || !info) return;
    list[index]->WalkToTarget(info->list);
}

void CarryMission::ParkOK(engine::GameObject* vehicle) {
    // The bays pass the "ParkCube" object itself, so BusRoadInfo has to sit there and not on its
    // parent.
    BusRoadInfo* road = vehicle ? vehicle->GetComponent<BusRoadInfo>() : nullptr;
    if (!road) {
        engine::Debug::LogError("Cargo pickup " + name() + ": the parked vehicle has no way points; nothing is loaded",
                                this);
        return;
    }
    detect = true;
    autoDestroy = false;
    info = road;
    for (int i = 0; i < static_cast<int>(list.size()); ++i) SendCarrier(i);
    stop_boarding::OpenDoor();
    Invoke("NextPeople", kCarryInterval);
    // Zero scale leaves the object active, so Update and the pending NextPeople go on running.
    transform()->set_localScale(engine::Vector3::zero());
}

void CarryMission::NextPeople() {
    // ParkOK has already sent everyone, so this sends them again from index 1: with three
    // carriers, index 1 after two seconds, index 2 after four, and the chain ends at six.
    ++nowindex;
    if (nowindex >= static_cast<int>(list.size())) return;
    SendCarrier(nowindex);
    Invoke("NextPeople", kCarryInterval);
}

void CarryMission::Update() {
    if (!detect || stop_boarding::AnyActive(list)) return;
    detect = false;
    stop_boarding::Finish(this);
}

}  // namespace game
