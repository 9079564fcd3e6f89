#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

namespace game {

// A passenger waiting at a bus stop: dances until the bus stands at the stop, then walks
// along the bus's way points, climbs the last leg into the door and is gone.
class DancePeople : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::Transform>> walkPoints;
    int nowPoint = 0;
    bool walkToTarget = false;

    void Start() override;
    void Update() override;

    void WalkToTarget(const std::vector<engine::Ref<engine::Transform>>& points);
    void PlayDance();
    void SetSpeed();
};

}  // namespace game
