#pragma once

#include <string>

namespace engine {

// A named axis of the touch kit, owned by the control that made it and registered while
// that control is enabled; the control sets its value each frame.
class TouchKitAxis {
public:
    explicit TouchKitAxis(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    float value() const { return value_; }
    void set_value(float value) { value_ = value; }

private:
    std::string name_;
    float value_ = 0.0f;
};

}  // namespace engine
