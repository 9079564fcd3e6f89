#pragma once

#include <string>

namespace engine {

class CarInputAxisButton;

// A named virtual axis of the car input registry. On-screen and tilt controls write it,
// vehicles read it; every control of one name shares the one object.
class CarInputAxis {
public:
    explicit CarInputAxis(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    float value() const { return value_; }
    void set_value(float value) { value_ = value; }

    // The on-screen axis button moving this axis now, if any; lets two buttons of one axis
    // (left and right) take turns instead of fighting over it.
    const CarInputAxisButton* driver() const { return driver_; }
    void set_driver(const CarInputAxisButton* driver) { driver_ = driver; }

private:
    std::string name_;
    float value_ = 0.0f;
    const CarInputAxisButton* driver_ = nullptr;
};

}  // namespace engine
