/*
 * Registers names for the key, touch phase and orientation enums and the members of the axis
 * button component with the registry it is given.
 */
#include "platform/input/InputTypes.h"

#include "platform/core/TypeRegistry.h"
#include "platform/input/CarInputAxisButton.h"
#include "platform/input/DeviceOrientation.h"
#include "platform/input/KeyCode.h"
#include "platform/input/Touch.h"

namespace engine {

void RegisterInputTypes(TypeRegistry& registry) {
    // The names come from the same list that builds the enum, so a key added there is registered
    // without a change here, and each number is the key's position in that list.
    std::vector<std::pair<std::string, int64_t>> keys;
    for (int i = 0; i < kKeyCodeCount; ++i) keys.emplace_back(std::string(KeyCodeName(static_cast<KeyCode>(i))), i);
    registry.Enum<KeyCode>("KeyCode", std::move(keys));
    // No shared list stands behind this enum: the pairs are kept by hand and must follow the
    // declaration order, from Began as 0 to Canceled as 4.
    registry.Enum<TouchPhase>("TouchPhase",
                              {{"Began", 0}, {"Moved", 1}, {"Stationary", 2}, {"Ended", 3}, {"Canceled", 4}});
    // Also typed by hand, so a renumbering of the enum has to be repeated here.
    registry.Enum<DeviceOrientation>("DeviceOrientation", {{"Unknown", 0},
                                                           {"Portrait", 1},
                                                           {"PortraitUpsideDown", 2},
                                                           {"LandscapeLeft", 3},
                                                           {"LandscapeRight", 4},
                                                           {"FaceUp", 5},
                                                           {"FaceDown", 6}});
    // The names are string literals: renaming a C++ member does not change the registered name.
    registry.Type<CarInputAxisButton>("CarInputAxisButton")
        .Base<Behaviour>()
        .Field("axisName", &CarInputAxisButton::axisName)
        .Field("axisValue", &CarInputAxisButton::axisValue)
        .Field("responseSpeed", &CarInputAxisButton::responseSpeed)
        .Field("returnToCentreSpeed", &CarInputAxisButton::returnToCentreSpeed)
        .Method("OnPointerDown", &CarInputAxisButton::OnPointerDown)
        .Method("OnPointerUp", &CarInputAxisButton::OnPointerUp);
}

}  // namespace engine
