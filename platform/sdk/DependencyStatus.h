#pragma once

#include <optional>
#include <string_view>

namespace engine {

// The analytics SDK's answer to its dependency check. Only Available lets it be configured.
enum class DependencyStatus {
    Available = 0,
    UnavailableDisabled = 1,     // a required service is switched off on the device
    UnavailableInvalid = 2,      // a required service is damaged
    UnavailableMissing = 3,      // a required service is not installed
    UnavailablePermission = 4,   // the application may not use it
    UnavailableUpdateRequired = 5,
    UnavailableUpdating = 6,
    UnavailableOther = 7,        // any other reason; also the value before the check answers
};

// "Available", "UnavailableMissing", ...; "UnavailableOther" for a value outside the list.
std::string_view DependencyStatusName(DependencyStatus status);
std::optional<DependencyStatus> DependencyStatusFromName(std::string_view name);

}  // namespace engine
