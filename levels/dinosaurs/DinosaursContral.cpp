/*
 * Turns two stick axes into movement once a frame: Update reads them, then Steer feeds the
 * animator, turns the body about the world's up axis and moves it at the speed BandSpeed picks.
 * Once eatFoodState is set, both return at once and leave the transform to the cage walk.
 */
#include "levels/dinosaurs/DinosaursContral.h"

#include <cmath>

#include "platform/core/Transform.h"
#include "platform/input/InputSystem.h"
#include "platform/input/TouchKitInput.h"
#include "platform/runtime/Time.h"

namespace game {

namespace {
constexpr float kDamp = 0.1f;
constexpr float kTurnDeadZone = 0.1f;
}  // namespace

// The touch kit's stick, or the same axis of the input settings where a keyboard (or a
// scripted run) drives it; the stronger reading wins.
float DinosaursContral::ReadAxis(const char* name) {
    float value = engine::TouchKitInput::GetAxis(name);
    engine::InputSystem& input = engine::InputSystem::Current();
    if (input.HasAxis(name)) {
        const float raw = input.GetAxis(name);
        if (std::abs(raw) > std::abs(value)) value = raw;
    }
    return value;
}

// With speed 20 and speedScale 1.5, readings of 0.1, 0.4, 0.8 and 1.0 give 0, 20, 30 and 45, while
// a backward reading gives -20 however small it is.
float DinosaursContral::BandSpeed(float vertical) const {
    if (vertical < 0.0f) return -speed;
    if (vertical <= 0.2f) return 0.0f;
    if (vertical < 0.6f) return speed;
    if (vertical < 1.0f) return speed * speedScale;
    return speed * speedScale * speedScale;
}

void DinosaursContral::Update() {
    if (eatFoodState) return;
    Steer(ReadAxis("VerticalAni"), ReadAxis("HorizontalAni"), engine::Time::deltaTime());
}

void DinosaursContral::Steer(float vertical, float horizontal, float dt) {
    if (eatFoodState) return;
    VerticalValue = vertical;
    HorizontalValue = horizontal;
    if (animator) {
        animator->SetFloat("direction", horizontal, kDamp, dt);
        animator->SetFloat("speed", vertical, kDamp, dt);
    }
    dire = vertical < 0.0f ? -1 : 1;
    // At rotSpeed 35 a full stick turns 0.7 degrees in a frame of 0.02 seconds; readings up to 0.1
    // either way do not turn at all.
    if (std::abs(horizontal) > kTurnDeadZone)
        transform()->Rotate(engine::Vector3::up(), rotSpeed * dt * horizontal * static_cast<float>(dire),
                            engine::Space::World);
    if (vertical == 0.0f) return;
    const float ground = BandSpeed(vertical);
    if (ground != 0.0f && cc) cc->SimpleMove(transform()->forward() * ground);
}

void DinosaursContral::setZero() {
    VerticalValue = 0.0f;
    HorizontalValue = 0.0f;
}

// Here time counts calls, not seconds: it grows by one per call during forward walking and
// otherwise falls back to zero.
void DinosaursContral::timeBox() {
    if (VerticalValue > 0.01f) time += 1.0f;
    else time = 0.0f;
}

}  // namespace game
