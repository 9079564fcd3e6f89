/*
 * Checks the Android bridge's answer to whether a package is installed, which comes from a
 * configured list. Each test creates a world, configures the current bridge, then asks through the
 * activity, its package manager and a launch intent. The second test makes the activity
 * unreachable.
 */
#include <gtest/gtest.h>

#include "platform/sdk/AndroidBridge.h"
#include "platform/testing/World.h"

namespace engine {
namespace {

// An absent activity short-circuits to false, so the package manager is never reached through a
// null result.
bool Installed(std::string_view package) {
    auto activity = AndroidBridge::Current().CurrentActivity();
    return activity && activity->GetPackageManager().GetLaunchIntentForPackage(package).has_value();
}

TEST(AndroidBridge, InstalledAnswersFromTheSettingsList) {
    testing::World world;
    EXPECT_FALSE(Installed("com.example.racer")) << "nothing is installed by default";

    AndroidSettings s;
    s.installedPackages = {"com.example.racer", "com.example.farm"};
    AndroidBridge::Current().Configure(s);
    struct Case {
        const char* package;
        bool installed;
    };
    // Matching is on the whole name and case-sensitive: a listed name with a suffix, or in
    // capitals, does not count.
    for (const Case& c : {Case{"com.example.racer", true}, Case{"com.example.farm", true},
                          Case{"com.example.other", false}, Case{"", false},
                          Case{"com.example.racer&hl=en", false}, Case{"COM.EXAMPLE.RACER", false}}) {
        SCOPED_TRACE(c.package);
        EXPECT_EQ(Installed(c.package), c.installed);
    }
    auto intent = AndroidBridge::Current().CurrentActivity()->GetPackageManager().GetLaunchIntentForPackage(
        "com.example.farm");
    ASSERT_TRUE(intent);
    EXPECT_EQ(intent->packageName, "com.example.farm");
    EXPECT_EQ(intent->action, "android.intent.action.MAIN");
}

TEST(AndroidBridge, AnUnreachableActivityIsAnErrorNotACrash) {
    testing::World world;
    AndroidSettings s;
    // The package is listed, so the false answer below can only come from the missing activity.
    s.installedPackages = {"com.example.racer"};
    s.activityAvailable = false;
    AndroidBridge::Current().Configure(s);
    EXPECT_FALSE(Installed("com.example.racer"));
    EXPECT_TRUE(world.log().Contains("current activity cannot be reached", LogType::Error));
}

}  // namespace
}  // namespace engine
