#pragma once

#include <memory>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/input/CarInputAxis.h"

namespace engine {

// An on-screen button (a pedal, a steering button) bound to a car input axis: while held it
// moves the axis toward its press value `axisValue`, and once released back toward 0. A
// drive/reverse switch flips `axisValue` between +1 and -1.
//
// Two buttons of one axis take turns: the one pressed last moves the axis; when it is
// released while the other is still held, the held one takes the axis back.
class CarInputAxisButton : public Behaviour {
public:
    std::string axisName = "Vertical";
    float axisValue = 1.0f;            // the press value
    float responseSpeed = 3.0f;        // units per second toward axisValue while held
    float returnToCentreSpeed = 3.0f;  // units per second back to 0 once released

    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

    // Pointer handlers, bound by the UI.
    void OnPointerDown();
    void OnPointerUp();

    bool held() const { return held_; }
    const std::shared_ptr<CarInputAxis>& axis() const { return axis_; }

private:
    CarInputAxis& Bind();

    std::shared_ptr<CarInputAxis> axis_;
    bool held_ = false;
};

}  // namespace engine
