#pragma once

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/core/Vector3.h"

namespace game {

class VexLevelDataData;

// The level's drive-to targets, from which the guide arrow's target is picked, and its task
// texts and hit counters.
class InGameMission : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::Transform>> mainTarget;
    std::vector<engine::Ref<engine::Transform>> othertarget;
    std::vector<std::string> missionInfos;
    bool isInCanNotHitTrigger = false;
    int npcHitTimes = 0;
    int totalHitTimes = 0;
    engine::Vector3 point1;
    engine::Vector3 point2;

    // The nearest target of the chosen list by flat distance; ties keep the earlier entry.
    engine::Transform* GetNearestTarget(const engine::Transform* car, bool isOther);
    float GetTwoTargetDistance(engine::Vector3 a, engine::Vector3 b);
    void InitData(const VexLevelDataData& level);
    std::string FailInfo(int n) const;
    std::string SucceedInfo(int n) const;
    void AddNpcHit();
    void AddHit();
};

}  // namespace game
