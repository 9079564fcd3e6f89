#pragma once

#include <string>

namespace engine {

// The intent that would start an installed package's main activity.
struct AndroidIntent {
    std::string packageName;
    std::string action = "android.intent.action.MAIN";
    std::string category = "android.intent.category.LAUNCHER";
};

}  // namespace engine
