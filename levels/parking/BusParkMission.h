#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace game {

class BusRoadInfo;
class DancePeople;

// A bus stop: once the bay on the same object is taken, its passengers walk into the bus one
// every two seconds, the door opens and closes, and the whole stop goes when all are aboard.
class BusParkMission : public engine::Behaviour {
public:
    std::vector<engine::Ref<DancePeople>> list;
    engine::Ref<BusRoadInfo> info;
    int nowindex = 0;
    bool detect = false;

    void Start() override;
    void Update() override;

    // The bay's message, with the vehicle's "ParkCube" object.
    void ParkOK(engine::GameObject* vehicle);
    void NextPeople();

private:
    void ThinCrowd();
    void SendPassenger(int index);
};

}  // namespace game
