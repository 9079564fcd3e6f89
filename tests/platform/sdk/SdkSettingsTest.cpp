/*
 * Loads the settings for ads, analytics and Android and checks both good and bad input. The
 * shipped JSON files must load without a warning or an error, and broken text must leave defaults
 * in place and log errors. The world is created first in each test because its log is what the
 * loaders' complaints are counted in.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/sdk/AdSdkSettings.h"
#include "platform/sdk/AnalyticsSettings.h"
#include "platform/sdk/AndroidSettings.h"
#include "platform/testing/World.h"

namespace engine {
namespace {

// Builds the path from the source directory, so the result does not depend on where the test is
// started.
std::string SettingsFile(const char* name) { return std::string(CARPARK_SOURCE_DIR) + "/content/settings/" + name; }

TEST(SdkSettings, ShippedFilesLoadCleanly) {
    testing::World world;
    AdSdkSettings ads = AdSdkSettings::Load(SettingsFile("ads.json"));
    EXPECT_FALSE(ads.appKey.empty());
    EXPECT_EQ(ads.adUnits, (std::vector<std::string>{"rewardedvideo", "interstitial", "banner"}));
    EXPECT_TRUE(ads.interstitial.fill);
    EXPECT_GT(ads.rewardedVideo.latencySeconds, 0.0);
    EXPECT_EQ(ads.rewardedVideo.payouts, 1);
    EXPECT_FALSE(ads.banner.loadFailure);

    AnalyticsSettings analytics = AnalyticsSettings::Load(SettingsFile("analytics.json"));
    EXPECT_EQ(analytics.dependencyStatus, DependencyStatus::Available);
    EXPECT_FALSE(analytics.eventsFile.empty());

    AndroidSettings android = AndroidSettings::Load(SettingsFile("android.json"));
    EXPECT_TRUE(android.installedPackages.empty());
    EXPECT_TRUE(android.activityAvailable);

    // A bad value falls back to its default, so the value checks above could pass on a damaged
    // file. The zero counts rule that out.
    EXPECT_EQ(world.log().Count(LogType::Error), 0u);
    EXPECT_EQ(world.log().Count(LogType::Warning), 0u);
}

TEST(SdkSettings, BadValuesKeepTheirDefaultsWithAnErrorLine) {
    testing::World world;
    AdSdkSettings ads = AdSdkSettings::FromJsonText(R"({
        "appKey": 42,
        "interstitial": {"fill": "yes", "latencySeconds": 2.5,
                         "showFailure": {"code": 9, "description": "Broken"}},
        "banner": []
    })");
    // Three members have the wrong type: a number for appKey, a string for fill and an array for
    // banner. Each costs one error line, hence the exact 3 below, while the valid latency and
    // showFailure beside the bad fill are kept.
    EXPECT_EQ(ads.appKey, "");
    EXPECT_TRUE(ads.interstitial.fill);
    EXPECT_EQ(ads.interstitial.latencySeconds, 2.5) << "a bad member spoils only itself";
    EXPECT_EQ(ads.interstitial.showFailure, (AdError{9, "Broken"}));
    EXPECT_EQ(world.log().Count(LogType::Error), 3u);

    // Clears the first three errors so that the count at the end covers only the three loads
    // below.
    world.log().Clear();
    AnalyticsSettings analytics = AnalyticsSettings::FromJsonText(R"({"dependencyStatus": "Sideways"})");
    EXPECT_EQ(analytics.dependencyStatus, DependencyStatus::Available);
    AndroidSettings android = AndroidSettings::FromJsonText("{ not json");
    EXPECT_TRUE(android.installedPackages.empty());
    AndroidSettings missing = AndroidSettings::Load(SettingsFile("no-such-file.json"));
    EXPECT_TRUE(missing.activityAvailable);
    // An unknown status name, malformed JSON and an absent file must add up to at least three
    // errors; a loader may log more than one line for its input.
    EXPECT_GE(world.log().Count(LogType::Error), 3u);
}

}  // namespace
}  // namespace engine
