#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The Android bridge's settings file (content/settings/android.json): the packages this
// simulated device has installed (none by default), and whether the bridge can reach the
// current activity at all.
struct AndroidSettings {
    std::vector<std::string> installedPackages;
    bool activityAvailable = true;

    static AndroidSettings FromJsonText(std::string_view text, std::string_view origin = "android");
    static AndroidSettings Load(const std::string& path);
};

}  // namespace engine
