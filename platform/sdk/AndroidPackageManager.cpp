/*
 * Looks a package up with a linear search of the shared list and builds its launch intent on a
 * hit.
 */
#include "platform/sdk/AndroidPackageManager.h"

#include <algorithm>

namespace engine {

AndroidPackageManager::AndroidPackageManager(std::shared_ptr<const std::vector<std::string>> installed)
    : installed_(std::move(installed)) {}

std::optional<AndroidIntent> AndroidPackageManager::GetLaunchIntentForPackage(std::string_view packageName) const {
    if (packageName.empty() || !installed_) return std::nullopt;
    if (std::find(installed_->begin(), installed_->end(), packageName) == installed_->end()) return std::nullopt;
    AndroidIntent intent;
    // The action and category keep AndroidIntent's defaults, MAIN and LAUNCHER.
    intent.packageName = std::string(packageName);
    return intent;
}

}  // namespace engine
