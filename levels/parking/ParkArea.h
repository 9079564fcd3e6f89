#pragma once

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace game {

class ParkInfo;
class ParkTriger;

// A full parking bay: taken once the vehicle has stood still in its centre, clear of all four
// edges, for `completeTime` seconds. Leaving the centre pauses the hold; touching an edge or
// moving restarts it. A taken bay stays taken.
class ParkArea : public engine::Behaviour {
public:
    std::vector<engine::Ref<ParkTriger>> Sides;
    engine::Ref<ParkTriger> center;
    float time = 0.0f;
    float completeTime = 2.0f;
    float progress = 0.0f;
    bool succeed = false;
    std::string ParkCompleteSendMessge = "ParkComplete";
    float targetSpeed = 0.0f;
    engine::Ref<ParkInfo> bar;

    void Update() override;

private:
    bool SidesClear() const;
    void DestroyBar();
};

}  // namespace game
