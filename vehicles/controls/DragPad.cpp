/*
 * Sums the drag deltas in moved_ as they arrive; Update turns the sum into a speed, writes both
 * axes and clears it for the next frame.
 */
#include "vehicles/controls/DragPad.h"

#include "platform/input/TouchKitInput.h"
#include "platform/runtime/Time.h"
#include "platform/ui/PointerEventData.h"

namespace game {

void DragPad::OnEnable() {
    if (!xAxis_) xAxis_ = std::make_shared<engine::TouchKitAxis>(xAxisName);
    if (!yAxis_) yAxis_ = std::make_shared<engine::TouchKitAxis>(yAxisName);
    engine::TouchKitInput::RegisterAxis(xAxis_);
    engine::TouchKitInput::RegisterAxis(yAxis_);
}

void DragPad::OnDisable() {
    engine::TouchKitInput::UnregisterAxis(xAxis_);
    engine::TouchKitInput::UnregisterAxis(yAxis_);
    // The axis objects are kept for the next enable, so the last drag speed must not stay in them.
    moved_ = {};
    xAxis_->set_value(0.0f);
    yAxis_->set_value(0.0f);
}

void DragPad::OnDrag(engine::PointerEventData& eventData) { moved_ += eventData.delta; }

void DragPad::OnEndDrag(engine::PointerEventData&) { moved_ = {}; }

void DragPad::Update() {
    // Real time, so a paused game still turns at the finger's speed.
    const float dt = engine::Time::unscaledDeltaTime();
    // 30 pixels in a 0.02 s frame make 1500 per second, or 375 on the axis at sensitivity 0.25. A
    // frame of zero length counts as no movement, which avoids dividing by zero.
    const engine::Vector2 speed = dt > 0.0f ? moved_ / dt : engine::Vector2{};
    xAxis_->set_value(speed.x * sensitivity);
    yAxis_->set_value(speed.y * sensitivity);
    moved_ = {};
}

}  // namespace game
