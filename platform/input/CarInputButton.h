#pragma once

#include <string>

namespace engine {

// A named virtual button of the car input registry. A press made during frame N reads as
// "down" for the whole of frame N + 1 (and a release as "up"), so a reader that ran before
// the control in frame N still sees it exactly once.
class CarInputButton {
public:
    explicit CarInputButton(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    void Pressed();
    void Released();
    bool held() const { return held_; }
    bool down() const;
    bool up() const;

private:
    std::string name_;
    bool held_ = false;
    int pressedFrame_ = -10;
    int releasedFrame_ = -10;
};

}  // namespace engine
