/*
 * Builds analytics settings from text or a file: both entry points parse first, then share one
 * FromJson, which receives null after a failed parse and returns plain defaults.
 */
#include "platform/sdk/AnalyticsSettings.h"

#include "platform/core/Debug.h"
#include "platform/sdk/SettingsReader.h"

namespace engine {
namespace {

AnalyticsSettings FromJson(const nlohmann::json* json, std::string_view origin) {
    AnalyticsSettings s;
    SettingsReader r(json, std::string(origin));
    std::string status;
    r.Read("dependencyStatus", status);
    if (!status.empty()) {
        // An unknown name leaves the Available default in place, so the simulated check still
        // succeeds.
        if (auto value = DependencyStatusFromName(status))
            s.dependencyStatus = *value;
        else
            Debug::LogError("Settings " + std::string(origin) + ": unknown dependencyStatus \"" + status +
                            "\"; Available is kept");
    }
    r.Read("checkMilliseconds", s.checkMilliseconds);
    // A negative delay becomes 0, not the default: -5 gives 0, while a missing member gives 20.
    if (s.checkMilliseconds < 0) s.checkMilliseconds = 0;
    r.Read("dataCollectionEnabledByDefault", s.dataCollectionEnabledByDefault);
    r.Read("eventsFile", s.eventsFile);
    return s;
}

}  // namespace

AnalyticsSettings AnalyticsSettings::FromJsonText(std::string_view text, std::string_view origin) {
    auto json = SettingsReader::ParseText(text, origin);
    return FromJson(json ? &*json : nullptr, origin);
}

AnalyticsSettings AnalyticsSettings::Load(const std::string& path) {
    auto json = SettingsReader::ParseFile(path);
    return FromJson(json ? &*json : nullptr, path);
}

}  // namespace engine
