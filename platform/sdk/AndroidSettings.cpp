/*
 * Builds Android bridge settings from text or a file through one FromJson, which keeps the default
 * of a missing or mistyped member.
 */
#include "platform/sdk/AndroidSettings.h"

#include "platform/sdk/SettingsReader.h"

namespace engine {
namespace {

AndroidSettings FromJson(const nlohmann::json* json, std::string_view origin) {
    AndroidSettings s;
    SettingsReader r(json, std::string(origin));
    r.Read("installedPackages", s.installedPackages);
    r.Read("activityAvailable", s.activityAvailable);
    return s;
}

}  // namespace

AndroidSettings AndroidSettings::FromJsonText(std::string_view text, std::string_view origin) {
    auto json = SettingsReader::ParseText(text, origin);
    // A failed parse gives null here, which leaves no packages installed and the activity
    // available.
    return FromJson(json ? &*json : nullptr, origin);
}

AndroidSettings AndroidSettings::Load(const std::string& path) {
    auto json = SettingsReader::ParseFile(path);
    return FromJson(json ? &*json : nullptr, path);
}

}  // namespace engine
