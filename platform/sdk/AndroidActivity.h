#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/sdk/AndroidPackageManager.h"

namespace engine {

// The activity the game runs in, as the Android bridge hands it out.
class AndroidActivity {
public:
    explicit AndroidActivity(std::shared_ptr<const std::vector<std::string>> installed);

    AndroidPackageManager GetPackageManager() const;

private:
    std::shared_ptr<const std::vector<std::string>> installed_;
};

}  // namespace engine
