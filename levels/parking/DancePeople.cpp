/*
 * Keeps a figure dancing until WalkToTarget gives it way points, then walks it from point to point
 * and switches it off at the last. WalkToTarget chooses where the walk begins, either at the first
 * point or on the final stretch, and Update does the stepping from nowPoint onward.
 */
#include "levels/parking/DancePeople.h"

#include "levels/parking/PeopleWalk.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"
#include "platform/runtime/Time.h"

namespace game {
namespace {

constexpr float kRiseSpeed = 0.5f;

}  // namespace

void DancePeople::Start() { PlayDance(); }

void DancePeople::PlayDance() { people_walk::PlayFromRandomTime(gameObject(), "dance"); }

void DancePeople::SetSpeed() { people_walk::SetSpeed(gameObject(), 1.0f); }

void DancePeople::WalkToTarget(const std::vector<engine::Ref<engine::Transform>>& points) {
    engine::Transform* first = people_walk::PointAt(points, 0);
    engine::Transform* last = points.empty() ? nullptr : points.back().get();
    // The shortcut below starts at the second-to-last point, so a shorter list would give it a
    // negative index.
    if (points.size() < 2 || !first || !last) {
        engine::Debug::LogError("Passenger " + name() + " needs at least two way points to board", this);
        return;
    }
    walkToTarget = true;
    walkPoints = points;
    people_walk::CrossFade(gameObject(), "IdleWalk", 0.1f);
    engine::Transform* self = transform();
    // Someone already past the door's side of the bus joins the last leg at once.
    if (last->InverseTransformPoint(self->position()).x > 0.0f) {
        // With five points nowPoint becomes 3: the walker heads for the second-to-last point from
        // where it stands, then climbs to the last.
        nowPoint = static_cast<int>(points.size()) - 2;
        return;
    }
    engine::Vector3 start = first->position();
    // The walker keeps its own height above the first point and the ray runs down from there to
    // find the ground; without a hit it stays at that height.
    start.y = self->position().y;
    self->set_position(start);
    engine::RaycastHit hit;
    if (engine::Physics::Raycast(start, self->up() * -1.0f, hit)) self->set_position(hit.point);
}

void DancePeople::Update() {
    if (!walkToTarget) return;
    const int count = static_cast<int>(walkPoints.size());
    engine::Transform* aim = people_walk::PointAt(walkPoints, nowPoint);
    if (!aim) {
        walkToTarget = false;
        return;
    }
    const bool lastLeg = nowPoint == count - 1;
    // Only the stretch to the last point rises: at 0.5 up against 1 forward, two seconds of
    // walking gain two metres ahead and one in height.
    if (!people_walk::StepToward(transform(), aim->position(), lastLeg ? kRiseSpeed : 0.0f, engine::Time::deltaTime()))
        return;
    ++nowPoint;
    // This index means the last point is the next aim, so the climbing animation begins together
    // with the rise.
    if (nowPoint == count - 1) people_walk::CrossFade(gameObject(), "UphillWalk", 0.5f);
    if (nowPoint == count) {
        walkToTarget = false;
        gameObject()->SetActive(false);
    }
}

}  // namespace game
