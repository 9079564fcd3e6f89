/*
 * Thins out the waiting crowd at the start, then boards the rest one by one after a vehicle parks.
 * ParkOK stores the way points, sends the first passenger and starts a timer that NextPeople
 * renews until the list ends. Meanwhile Update watches for the last active passenger and then
 * finishes the stop once.
 */
#include "levels/parking/BusParkMission.h"

#include <string>

#include "levels/parking/BusRoadInfo.h"
#include "levels/parking/DancePeople.h"
#include "levels/parking/StopBoarding.h"
#include "platform/core/Debug.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"

namespace game {
namespace {

constexpr float kBoardingInterval = 2.0f;

}  // namespace

void BusParkMission::Start() { ThinCrowd(); }

void BusParkMission::ThinCrowd() {
    // The upper bound is exclusive, as the index pick below relies on, so 3 or 4 passengers go; of
    // 10, 7 or 6 remain.
    const int n = engine::Random::Range(3, 5);
    // Equality is refused too, so thinning never empties the list.
    if (static_cast<int>(list.size()) <= n) {
        engine::Debug::LogError("Bus stop " + name() + " has " + std::to_string(list.size()) +
                                    " passengers, too few to leave " + std::to_string(n) + " behind",
                                this);
        return;
    }
    for (int i = 0; i < n; ++i) {
        const int pick = engine::Random::Range(0, static_cast<int>(list.size()));
        if (list[pick]) engine::Object::Destroy(list[pick]->gameObject());
        list.erase(list.begin() + pick);
    }
}

void BusParkMission::SendPassenger(int index) {
    if (index < 0 || index >= static_cast<int>(list.size()) || !list[index] || !info) return;
    list[index]->WalkToTarget(info->list);
}

void BusParkMission::ParkOK(engine::GameObject* vehicle) {
    BusRoadInfo* road = vehicle ? vehicle->GetComponent<BusRoadInfo>() : nullptr;
    if (!road) {
        engine::Debug::LogError("Bus stop " + name() + ": the parked vehicle has no way points; nobody boards", this);
        return;
    }
    detect = true;
    info = road;
    SendPassenger(nowindex);
    stop_boarding::OpenDoor();
    Invoke("NextPeople", kBoardingInterval);
    transform()->set_localScale(engine::Vector3::zero());
}

void BusParkMission::NextPeople() {
    // Index 1 leaves after 2 seconds and index 2 after 4; an empty slot still uses up its turn.
    ++nowindex;
    if (nowindex >= static_cast<int>(list.size())) return;
    SendPassenger(nowindex);
    Invoke("NextPeople", kBoardingInterval);
}

void BusParkMission::Update() {
    if (!detect || stop_boarding::AnyActive(list)) return;
    detect = false;
    stop_boarding::Finish(this);
}

}  // namespace game
