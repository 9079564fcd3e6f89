/*
 * Builds the ad settings by laying parsed JSON values over a default-constructed AdSdkSettings.
 * Both entry points parse first, then pass FromJson a pointer to the document, or null when
 * parsing gave none.
 */
#include "platform/sdk/AdSdkSettings.h"

#include "platform/sdk/SettingsReader.h"

namespace engine {
namespace {

// The key's presence alone switches the failure on: an empty object still yields an AdError,
// holding its default code and description.
std::optional<AdError> ReadError(const SettingsReader& section, std::string_view key) {
    if (!section.Has(key)) return std::nullopt;
    SettingsReader r = section.Child(key);
    AdError e;
    r.Read("code", e.code);
    r.Read("description", e.description);
    return e;
}

// `b` arrives with its defaults filled in, so a section without "payouts" leaves rewarded video at
// 1 and the other two formats at 0.
void ReadBehaviour(const SettingsReader& root, std::string_view key, AdFormatBehaviour& b) {
    SettingsReader r = root.Child(key);
    r.Read("fill", b.fill);
    r.Read("latencySeconds", b.latencySeconds);
    r.Read("latencyFrames", b.latencyFrames);
    r.Read("clickOnShow", b.clickOnShow);
    r.Read("payouts", b.payouts);
    if (auto e = ReadError(r, "loadFailure")) b.loadFailure = e;
    if (auto e = ReadError(r, "showFailure")) b.showFailure = e;
}

AdSdkSettings FromJson(const nlohmann::json* json, std::string_view origin) {
    AdSdkSettings s;
    SettingsReader root(json, std::string(origin));
    root.Read("appKey", s.appKey);
    root.Read("adUnits", s.adUnits);
    ReadBehaviour(root, "interstitial", s.interstitial);
    ReadBehaviour(root, "rewardedVideo", s.rewardedVideo);
    ReadBehaviour(root, "banner", s.banner);
    SettingsReader placement = root.Child("rewardedPlacement");
    placement.Read("placementName", s.rewardedPlacement.placementName);
    placement.Read("rewardName", s.rewardedPlacement.rewardName);
    placement.Read("rewardAmount", s.rewardedPlacement.rewardAmount);
    return s;
}

}  // namespace

AdSdkSettings AdSdkSettings::FromJsonText(std::string_view text, std::string_view origin) {
    auto json = SettingsReader::ParseText(text, origin);
    // The parsed document stays in this local until FromJson returns, because the reader is given
    // only a pointer to it.
    return FromJson(json ? &*json : nullptr, origin);
}

AdSdkSettings AdSdkSettings::Load(const std::string& path) {
    auto json = SettingsReader::ParseFile(path);
    return FromJson(json ? &*json : nullptr, path);
}

}  // namespace engine
