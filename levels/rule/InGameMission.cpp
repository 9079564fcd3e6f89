/*
 * Picks the nearest drive-to target for a vehicle, builds numbered task texts and counts hits
 * while the no-hit flag is set.
 */
#include "levels/rule/InGameMission.h"

#include "platform/core/Debug.h"

namespace game {

engine::Transform* InGameMission::GetNearestTarget(const engine::Transform* car, bool isOther) {
    if (!car) return nullptr;
    const auto& list = isOther ? othertarget : mainTarget;
    engine::Transform* best = nullptr;
    float bestDistance = 0.0f;
    for (const auto& entry : list) {
        engine::Transform* t = entry.get();
        // Skipping empty entries means the result is null when no live target is left, so callers
        // must check it.
        if (!t) continue;  // a target destroyed with its level part
        const float d = GetTwoTargetDistance(car->position(), t->position());
        // The test for a missing best comes first because bestDistance starts at 0, which no
        // distance could beat.
        if (!best || bestDistance > d) {
            best = t;
            bestDistance = d;
        }
    }
    return best;
}

float InGameMission::GetTwoTargetDistance(engine::Vector3 a, engine::Vector3 b) {
    // Height is dropped so that a target on a ramp is not ranked as farther away.
    a.y = 0.0f;
    b.y = 0.0f;
    point1 = a;
    point2 = b;
    return engine::Vector3::Distance(a, b);
}

void InGameMission::InitData(const VexLevelDataData&) {}

std::string InGameMission::FailInfo(int n) const {
    // Tasks count from 1: n = 1 reads missionInfos[0], and a number outside the list yields just
    // the "TASK" prefix.
    if (n < 1 || n > static_cast<int>(missionInfos.size())) {
        engine::Debug::LogError("No task text " + std::to_string(n) + " in the level's mission list", this);
        return "TASK" + std::to_string(n) + " ";
    }
    return "TASK" + std::to_string(n) + " " + missionInfos[n - 1];
}

std::string InGameMission::SucceedInfo(int n) const { return FailInfo(n); }

void InGameMission::AddNpcHit() {
    if (isInCanNotHitTrigger) ++npcHitTimes;
}

void InGameMission::AddHit() {
    if (isInCanNotHitTrigger) ++totalHitTimes;
}

}  // namespace game
