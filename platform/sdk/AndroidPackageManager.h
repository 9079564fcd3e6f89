#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sdk/AndroidIntent.h"

namespace engine {

// The device's package manager, answering from the installed-package list it was given.
class AndroidPackageManager {
public:
    explicit AndroidPackageManager(std::shared_ptr<const std::vector<std::string>> installed);

    // The launch intent of an installed package, matched exactly (case included); nothing
    // for a package that is not installed or an empty name.
    std::optional<AndroidIntent> GetLaunchIntentForPackage(std::string_view packageName) const;

private:
    std::shared_ptr<const std::vector<std::string>> installed_;
};

}  // namespace engine
