#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace game {

class BusRoadInfo;
class CarrierPerson;

// A cargo pickup: carriers bring their goods to the truck once the quick bay on the same
// object is taken. A pickup nobody stops at within three seconds goes away.
class CarryMission : public engine::Behaviour {
public:
    std::vector<engine::Ref<CarrierPerson>> list;
    engine::Ref<BusRoadInfo> info;
    int nowindex = 0;
    bool detect = false;
    bool autoDestroy = true;

    void Start() override;
    void Update() override;

    void ParkOK(engine::GameObject* vehicle);
    void NextPeople();
    void AutoDestroy();

private:
    void SendCarrier(int index);
};

}  // namespace game
