/*
 * Waits for a vehicle to stand in the centre for completeTime seconds, then sends ParkOK with its
 * "ParkCube" to its own object, once.
 */
#include "levels/parking/ParkArea_Carry.h"

#include "levels/parking/ParkCube.h"
#include "levels/parking/ParkTriger.h"
#include "platform/core/Transform.h"
#include "platform/runtime/Time.h"

namespace game {

void ParkArea_Carry::Update() {
    if (succeed || !center || center->hitCount <= 0 || !center->target) return;
    engine::GameObject* parkCube = center->target->gameObject();
    engine::Rigidbody* body = ParkCubeBody(parkCube);
    targetSpeed = body ? FlatSpeed(body->velocity()) : 0.0f;
    if (targetSpeed >= 0.1f) {
        // Movement restarts the count, while leaving the centre returns earlier and keeps it.
        time = 0.0f;
        return;
    }
    time += engine::Time::deltaTime();
    if (time >= completeTime) {
        succeed = true;
        time = completeTime;
        gameObject()->SendMessage("ParkOK", engine::Value(parkCube), false);
    }
}

}  // namespace game
