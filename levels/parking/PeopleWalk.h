#pragma once

#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace game {

// What passengers and carriers share: a walk along way points that turns at most 300 degrees
// a second toward the next point, upright, and steps forward a metre a second.
namespace people_walk {

constexpr float kTurnDegreesPerSecond = 300.0f;
constexpr float kWalkSpeed = 1.0f;
constexpr float kReachDistance = 0.3f;

// One frame of walking toward `aim`; `rise` climbs as well (up a ramp into the vehicle).
// True when the walker is within reach of `aim` (flat distance).
bool StepToward(engine::Transform* walker, engine::Vector3 aim, float riseSpeed, float dt);

// Plays `state` from a random point of its loop, so a crowd does not move in step.
void PlayFromRandomTime(engine::GameObject* person, const std::string& state);
void CrossFade(engine::GameObject* person, const std::string& state, float duration);
void SetSpeed(engine::GameObject* person, float speed);

// The way point at `index`, or none when the list is shorter or the point is gone.
engine::Transform* PointAt(const std::vector<engine::Ref<engine::Transform>>& points, int index);

}  // namespace people_walk
}  // namespace game
