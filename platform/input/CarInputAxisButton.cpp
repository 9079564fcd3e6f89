#include "platform/input/CarInputAxisButton.h"

#include <cmath>

#include "platform/input/CarInput.h"
#include "platform/runtime/Time.h"

#include "platform/core/Mathf.h"

namespace engine {
// Binds by the current name, so a name set after the component was added still counts.
CarInputAxis& CarInputAxisButton::Bind() {
    if (!axis_ || axis_->name() != axisName) {
        if (axis_ && axis_->driver() == this) axis_->set_driver(nullptr);
        axis_ = CarInput::EnsureAxis(axisName);
    }
    return *axis_;
}

// A hidden pedal must not leave the car driving: let go and centre the axis it was moving.
void CarInputAxisButton::OnDisable() {
    held_ = false;
    if (axis_ && axis_->driver() == this) {
        axis_->set_value(0.0f);
        axis_->set_driver(nullptr);
    }
}

void CarInputAxisButton::OnDestroy() {
    if (axis_ && axis_->driver() == this) axis_->set_driver(nullptr);
}

void CarInputAxisButton::OnPointerDown() {
    held_ = true;
    Bind().set_driver(this);
}

void CarInputAxisButton::OnPointerUp() { held_ = false; }

void CarInputAxisButton::Update() {
    Bind();
    const CarInputAxisButton* driver = axis_->driver();
    if (driver != this) {
        if (!held_ || (driver && driver->held())) return;
        axis_->set_driver(this);
    }
    float dt = Time::deltaTime();
    if (held_) {
        axis_->set_value(Mathf::MoveTowards(axis_->value(), axisValue, responseSpeed * dt));
    } else {
        axis_->set_value(Mathf::MoveTowards(axis_->value(), 0.0f, returnToCentreSpeed * dt));
        if (axis_->value() == 0.0f) axis_->set_driver(nullptr);
    }
}

}  // namespace engine
