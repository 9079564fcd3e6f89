#include "vehicles/camera/CameraTouchCtrl.h"

#include <cmath>

#include "platform/app/Screen.h"
#include "platform/core/Mathf.h"
#include "platform/core/Transform.h"
#include "platform/input/TouchKitInput.h"
#include "platform/runtime/NotificationCenter.h"
#include "platform/runtime/Time.h"

namespace game {
namespace {

constexpr float kReferenceWidth = 1280.0f;
constexpr float kDriftPerSecond = 3.0f;
constexpr float kMinPitch = 9.0f;
constexpr float kMaxPitch = 40.0f;
constexpr float kFollowRate = 5.0f;

}  // namespace

void CameraTouchCtrl::Start() {
    oldAngle = angle;
    engine::NotificationCenter::Default().AddObserver(this, "ResetCamera");
    // A screen that reports no width keeps the speed as set, rather than dividing by zero.
    const int width = engine::Screen::width();
    if (width > 0) speed = speed * kReferenceWidth / static_cast<float>(width);
}

void CameraTouchCtrl::Update() {
    const float dt = engine::Time::deltaTime();
    angle.y += engine::TouchKitInput::GetAxis("TX") * speed * dt;
    if (useAutoRota) angle.y -= kDriftPerSecond * dt;
    angle.x = engine::Mathf::Clamp(angle.x - engine::TouchKitInput::GetAxis("TY") * speed * dt, kMinPitch, kMaxPitch);
    nowAngle = engine::Vector3::Lerp(nowAngle, angle, kFollowRate * dt);
    transform()->set_eulerAngles(nowAngle);
}

void CameraTouchCtrl::ResetCamera() {
    angle = oldAngle;
    // Only whole turns are folded away, so the swing back covers less than one turn.
    nowAngle.y = nowAngle.y - std::trunc(nowAngle.y / 360.0f) * 360.0f;
}

}  // namespace game
