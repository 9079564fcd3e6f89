/*
 * Moves an object by small steps each frame, with one flag for a vertical move and another for a
 * walk. The ChangeTo methods pick a lift point and pass it to WalkToPoint, while WalkToTarget
 * takes a list of ground points; Update then advances whichever moves are flagged. Each step
 * method clears its own flag on arrival or when its target is gone, and Start sends the object to
 * the middle point.
 */
#include "vehicles/goods/TranslateToTarget.h"

#include <cmath>

#include "platform/core/Debug.h"
#include "platform/core/Mathf.h"
#include "platform/runtime/Time.h"
#include "vehicles/TurnToward.h"

namespace game {
namespace {

constexpr float kLiftSpeed = 1.5f;
constexpr float kCloseEnough = 0.1f;
constexpr float kTurnPerSecond = 300.0f;
constexpr float kWalkSpeed = 1.0f;
constexpr float kReached = 0.3f;

}  // namespace

void TranslateToTarget::Start() { ChangeToMiddle(); }

void TranslateToTarget::ChangeToBottomPoint() { ChangeToLiftPoint(0, "bottom"); }
void TranslateToTarget::ChangeToMiddle() { ChangeToLiftPoint(1, "middle"); }
void TranslateToTarget::ChangeToTopPoint() { ChangeToLiftPoint(2, "top"); }

void TranslateToTarget::ChangeToLiftPoint(int index, const char* which) {
    if (static_cast<int>(points.size()) <= index || !points[static_cast<size_t>(index)]) {
        engine::Debug::LogError("Good " + name() + " has no " + which + " point to move to", this);
        return;
    }
    WalkToPoint(points[static_cast<size_t>(index)].get());
}

void TranslateToTarget::WalkToPoint(engine::Transform* point) {
    // A new point replaces the current one, so a lift in progress simply changes course from where
    // it is.
    nowTarget = point;
    walkToPoint = true;
}

void TranslateToTarget::WalkToTarget(const std::vector<engine::Ref<engine::Transform>>& targets) {
    walkPoints = targets;
    walkToTarget = true;
}

void TranslateToTarget::Update() {
    const float dt = engine::Time::deltaTime();
    if (walkToPoint) StepVertical(dt);
    if (walkToTarget) StepWalk(dt);
}

void TranslateToTarget::StepVertical(float dt) {
    if (!nowTarget) {
        walkToPoint = false;
        return;
    }
    engine::Transform* self = transform();
    const float gap = nowTarget->position().y - self->position().y;
    if (gap != 0.0f) {
        // The step is capped at the remaining gap: a 0.02 s frame allows 0.03 units, but a gap of
        // 0.01 moves only 0.01.
        const float step = std::fmin(kLiftSpeed * dt, std::fabs(gap));
        self->Translate(engine::Vector3::up() * (gap > 0.0f ? step : -step), engine::Space::Self);
    }
    // Being within 0.1 ends the move, and the small gap left is not closed afterwards.
    if (std::fabs(nowTarget->position().y - self->position().y) < kCloseEnough) walkToPoint = false;
}

void TranslateToTarget::StepWalk(float dt) {
    // A walk past its end, or toward a point that is gone, is over.
    if (nowPoint < 0 || nowPoint >= static_cast<int>(walkPoints.size()) || !walkPoints[static_cast<size_t>(nowPoint)]) {
        walkToTarget = false;
        return;
    }
    engine::Transform* self = transform();
    const engine::Vector3 aim = walkPoints[static_cast<size_t>(nowPoint)]->position();
    TurnTowardHeading(self, aim, kTurnPerSecond * dt);
    // The step follows the heading just turned, not the straight line to the point, so the path
    // curves while the object is still turning.
    self->Translate(engine::Vector3::forward() * (kWalkSpeed * dt), engine::Space::Self);
    engine::Vector3 left = aim - self->position();
    left.y = 0.0f;
    // Height is ignored, so a point above or below still counts as reached. The index advances
    // only within 0.3 of the point; after the last of three points it becomes 3 and the walk ends.
    if (left.magnitude() < kReached && ++nowPoint >= static_cast<int>(walkPoints.size())) walkToTarget = false;
}

}  // namespace game
