#pragma once

#include <string>
#include <string_view>

#include "platform/sdk/DependencyStatus.h"

namespace engine {

// The analytics SDK's settings file (content/settings/analytics.json): what its simulated
// dependency check answers and how long it takes, whether data collection starts switched
// on, and the events file's name inside the persistent data folder.
struct AnalyticsSettings {
    DependencyStatus dependencyStatus = DependencyStatus::Available;
    int checkMilliseconds = 20;
    bool dataCollectionEnabledByDefault = true;
    std::string eventsFile = "analytics/events.jsonl";

    static AnalyticsSettings FromJsonText(std::string_view text, std::string_view origin = "analytics");
    static AnalyticsSettings Load(const std::string& path);
};

}  // namespace engine
