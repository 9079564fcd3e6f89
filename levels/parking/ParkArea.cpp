/*
 * Times how long a vehicle stands still in the bay, shows the hold on a bar and reports when it is
 * complete. Each frame Update reads the hitCount and target that the ParkTriger volumes keep, so
 * the bay handles no collisions itself. On completion it sends ParkOK with the "ParkCube" to its
 * own object and then posts ParkCompleteSendMessge; succeed keeps this from happening twice.
 */
#include "levels/parking/ParkArea.h"

#include "levels/parking/ParkCube.h"
#include "levels/parking/ParkInfo.h"
#include "levels/parking/ParkTriger.h"
#include "platform/core/Debug.h"
#include "platform/core/Transform.h"
#include "platform/runtime/Instantiate.h"
#include "platform/runtime/NotificationCenter.h"
#include "platform/runtime/ObjectTemplate.h"
#include "platform/runtime/Resources.h"
#include "platform/runtime/Time.h"
#include "platform/ui/Image.h"

namespace game {
namespace {

constexpr float kStillSpeed = 0.1f;
constexpr int kSideCount = 4;

}  // namespace

bool ParkArea::SidesClear() const {
    if (Sides.size() < kSideCount) {
        engine::Debug::LogError("Parking bay " + name() + " has fewer than four edges", this);
        return false;
    }
    // Only the first four edges count; an unset one makes the bay not clear.
    for (int i = 0; i < kSideCount; ++i)
        if (!Sides[i] || Sides[i]->hitCount != 0) return false;
    return true;
}

void ParkArea::DestroyBar() {
    if (bar) engine::Object::Destroy(bar->gameObject());
    bar = nullptr;
}

void ParkArea::Update() {
    if (succeed || !center) return;
    // The bar goes but time is kept: a vehicle that leaves after 1.2 of 2 seconds needs only 0.8
    // more when it returns still.
    if (center->hitCount <= 0) {
        DestroyBar();
        return;
    }
    if (!center->target) return;
    engine::GameObject* parkCube = center->target->gameObject();
    engine::Rigidbody* body = ParkCubeBody(parkCube);
    // A "ParkCube" whose parent has no rigid body counts as standing still.
    targetSpeed = body ? FlatSpeed(body->velocity()) : 0.0f;
    if (!SidesClear() || targetSpeed >= kStillSpeed) {
        time = 0.0f;
        progress = 0.0f;
        return;
    }
    if (!bar) {
        auto* prefab = engine::Resources::Load<engine::ObjectTemplate>("ParkInfo");
        engine::GameObject* made = prefab ? engine::Instantiate(prefab) : nullptr;
        bar = made ? made->GetComponent<ParkInfo>() : nullptr;
    }
    time += engine::Time::deltaTime();
    if (time >= completeTime) {
        succeed = true;
        time = completeTime;
        // This also clears the reference, so the fill below is skipped on the completing frame.
        DestroyBar();
        gameObject()->SendMessage("ParkOK", engine::Value(parkCube), false);
        engine::NotificationCenter::Default().PostNotification(this, ParkCompleteSendMessge);
    }
    // The bar lags one frame behind the hold, as it always has.
    if (bar && bar->bar) bar->bar->set_fillAmount(progress);
    // Half a second of a two-second hold gives 0.25. A completeTime of zero or less gives a full
    // bar instead of a division by zero.
    progress = completeTime > 0.0f ? time / completeTime : 1.0f;
}

}  // namespace game
