#include "vehicles/goods/TranslateToTarget.h"

#include <cmath>

#include "platform/core/Debug.h"
#include "platform/core/Mathf.h"
#include "platform/runtime/Time.h"

namespace game {
namespace {

constexpr int kTopPoint = 2;
constexpr float kCloseEnough = 0.1f;

}  // namespace

void TranslateToTarget::ChangeToTopPoint() {
    if (static_cast<int>(points.size()) <= kTopPoint || !points[kTopPoint]) {
        engine::Debug::LogError("Good " + name() + " has no top point to rise to", this);
        return;
    }
    target = points[kTopPoint];
    isMoving = true;
}

void TranslateToTarget::Update() {
    if (!isMoving || !target) return;
    engine::Vector3 at = transform()->position();
    const float goal = target->position().y;
    if (std::fabs(goal - at.y) < kCloseEnough) {
        isMoving = false;
        return;
    }
    at.y = engine::Mathf::MoveTowards(at.y, goal, speed * engine::Time::deltaTime());
    transform()->set_position(at);
}

}  // namespace game
