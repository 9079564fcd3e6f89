/*
 * Passes its shared installed-package list on to each package manager it creates, without copying
 * the list.
 */
#include "platform/sdk/AndroidActivity.h"

namespace engine {

AndroidActivity::AndroidActivity(std::shared_ptr<const std::vector<std::string>> installed)
    : installed_(std::move(installed)) {}

AndroidPackageManager AndroidActivity::GetPackageManager() const { return AndroidPackageManager(installed_); }

}  // namespace engine
