#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/CarInputAxis.h"
#include "platform/input/CarInputButton.h"
#include "platform/runtime/EngineSystem.h"

namespace engine {

// The car input registry of the current engine: virtual axes and buttons by name that the
// on-screen and tilt controls create, register and set, and that the vehicles read
// ("Vertical", "Horizontal", "Jump", "LeftVertical", "LeftHorizontal").
//
// A read also takes in the raw input of the same name when the input settings define one
// (the keys, a stick, a script): the reading deflected most wins, so a keyboard, a test and
// an on-screen control drive the car the same way. A name nothing has registered and the
// settings lack reads 0, silently: controls come and go with their panels.
class CarInput final : public EngineSystem {
public:
    SystemOrder order() const override { return SystemOrder::Controls; }
    static bool AxisExists(std::string_view name);
    static bool ButtonExists(std::string_view name);
    // Refused with an error line when the name is already registered (take that one with
    // AxisReference instead) or the axis is null.
    static void RegisterAxis(std::shared_ptr<CarInputAxis> axis);
    static void RegisterButton(std::shared_ptr<CarInputButton> button);
    static void UnregisterAxis(std::string_view name);
    static void UnregisterButton(std::string_view name);
    // The registered object, or null.
    static std::shared_ptr<CarInputAxis> AxisReference(std::string_view name);
    static std::shared_ptr<CarInputButton> ButtonReference(std::string_view name);
    // The registered axis of that name, made and registered first when there is none.
    static std::shared_ptr<CarInputAxis> EnsureAxis(std::string_view name);
    static std::shared_ptr<CarInputButton> EnsureButton(std::string_view name);

    static float GetAxis(std::string_view name);
    static float GetAxisRaw(std::string_view name);
    static bool GetButton(std::string_view name);
    static bool GetButtonDown(std::string_view name);
    static bool GetButtonUp(std::string_view name);

    // Setters make and register the axis or button when it is missing.
    static void SetAxis(std::string_view name, float value);
    static void SetAxisPositive(std::string_view name);
    static void SetAxisNegative(std::string_view name);
    static void SetAxisZero(std::string_view name);
    static void SetButtonDown(std::string_view name);
    static void SetButtonUp(std::string_view name);

private:
    static CarInput& Current();

    std::vector<std::shared_ptr<CarInputAxis>> axes_;
    std::vector<std::shared_ptr<CarInputButton>> buttons_;
};

}  // namespace engine
