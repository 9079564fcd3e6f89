/*
 * Checks how store links are recognised, rewritten and opened, and how the rating and publisher
 * pages make use of that. A link is matched against the URL keys of its platform, which yields the
 * kind of page and an id; from these a new link is built, for the store app on a device or for the
 * web in the editor. The tests read the result from the list of opened URLs and from the log.
 * Platform, preferences and the Android bridge are set through the engine's shared objects, so
 * each test arranges what it depends on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/app/Application.h"
#include "platform/prefs/Prefs.h"
#include "platform/sdk/AndroidBridge.h"
#include "platform/testing/World.h"
#include "promotion/AppInfos.h"
#include "promotion/PromotDebug.h"
#include "promotion/PromotPlatForm.h"
#include "promotion/PromotSystemManagers.h"
#include "promotion/PublisherInfos.h"

namespace game::PromotSystem {
namespace {

using engine::Application;
using engine::LogType;
using engine::RuntimePlatform;

// The common start of the web links; the cases append "details?id=" for an app, "developer?id="
// for a publisher's name or "dev?id=" for a publisher's id.
constexpr const char* kWebStore = "https://play.google.com/store/apps/";

class StoreLinks : public ::testing::Test {
protected:
    // Debug stays off in these tests, so the messages they look for have to be logged without it.
    StoreLinks() { PromotDebug::SetDebug(false); }
    ~StoreLinks() override { PromotDebug::SetDebug(false); }

    // Use it only for platforms that have a row. Android_TapTap, for one, has none.
    const PromotPlatForm::PromotUrlKeys& Row(PromotPlatformType platform) {
        const auto* row = PromotPlatForm::PromotUrlKeys::GetPromotUrlKeys(platform);
        EXPECT_NE(row, nullptr);
        return *row;
    }
    std::vector<std::string> Opened() const { return Application::openedURLs(); }

    engine::testing::World world;
};

TEST_F(StoreLinks, LinksAreRewrittenForTheStoreAppOnADeviceAndForTheWebInTheEditor) {
    // One link with the two forms expected from it, for the store app and for the web page.
    struct Case {
        PromotPlatformType platform;
        std::string link;
        std::string onDevice;
        std::string inEditor;
    };
    const std::string web = kWebStore;
    // A known link is not patched but built anew from its id, so the letter case of the header and
    // the "us" in the iOS links disappear. The id is all that follows the last header: in the link
    // with "first" and "second" it is "second&hl=en".
    const std::vector<Case> cases = {
        {PromotPlatformType::Android, web + "details?id=com.example.pkg", "market://details?id=com.example.pkg",
         web + "details?id=com.example.pkg"},
        // Headers match in any case; the id keeps its own.
        {PromotPlatformType::Android, "HTTPS://PLAY.GOOGLE.COM/STORE/APPS/DETAILS?ID=Com.Example.Pkg",
         "market://details?id=Com.Example.Pkg", web + "details?id=Com.Example.Pkg"},
        // The last occurrence wins, and what follows the id stays part of it.
        {PromotPlatformType::Android, "market://details?id=first&ref=details?id=second&hl=en",
         "market://details?id=second&hl=en", web + "details?id=second&hl=en"},
        {PromotPlatformType::Android, "market://search?q=pub:Carpark Games", "market://search?q=pub:Carpark Games",
         web + "developer?id=Carpark Games"},
        {PromotPlatformType::Android, web + "developer?id=Carpark Games", "market://search?q=pub:Carpark Games",
         web + "developer?id=Carpark Games"},
        // The store app has no page for a publisher id: the web page opens on a device too.
        {PromotPlatformType::Android, web + "dev?id=5700313618786177705", web + "dev?id=5700313618786177705",
         web + "dev?id=5700313618786177705"},
        {PromotPlatformType::IOS, "https://apps.apple.com/us/app/id1234567", "itms-apps://apps.apple.com/app/id1234567",
         "https://apps.apple.com/app/id1234567"},
        {PromotPlatformType::IOS, "https://apps.apple.com/us/developer/id42", "itms-apps://apps.apple.com/developer/id42",
         "https://apps.apple.com/developer/id42"},
        // Not a store link: left as it is.
        {PromotPlatformType::Android, "https://carpark.example.com/news", "https://carpark.example.com/news",
         "https://carpark.example.com/news"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link);
        const auto& row = Row(c.platform);
        // The second argument chooses the form: false for a device, true for the editor.
        EXPECT_EQ(row.CheckTargetUrl(c.link, false), c.onDevice);
        EXPECT_EQ(row.CheckTargetUrl(c.link, true), c.inEditor);
    }
    // An unknown link is returned unchanged but leaves this message, which lists the row's keys;
    // its spelling must match the code's exactly.
    EXPECT_TRUE(world.log().Contains("Unknow Type Url:  https://carpark.example.com/news --> with : [Android, "
                                     "details?id=, dev?id=, search?q=pub:, market://]"));
}

TEST_F(StoreLinks, ClassificationFlagsAndIds) {
    const auto& row = Row(PromotPlatformType::Android);
    // The outputs start with wrong values on purpose, so the checks show that each call writes all
    // of them and not just the one that matches.
    bool isApp = true, isName = true, isId = true;
    std::string id = "stale";
    EXPECT_TRUE(row.GetTargetId("market://details?id=pkg", isApp, isName, isId, id));
    EXPECT_TRUE(isApp);
    EXPECT_FALSE(isName || isId);
    EXPECT_EQ(id, "pkg");

    // The variables are reused: isApp is still true from the call before, so this call has to
    // clear it.
    EXPECT_TRUE(row.GetTargetId(std::string(kWebStore) + "dev?id=77", isApp, isName, isId, id));
    EXPECT_TRUE(isId);
    EXPECT_FALSE(isApp || isName);

    // Nothing after the header is no id: the whole link stands for it.
    EXPECT_FALSE(row.GetTargetId("market://details?id=", isApp, isName, isId, id));
    EXPECT_EQ(id, "market://details?id=");

    // An empty link also returns false, but unlike the case above it is logged as an error.
    EXPECT_FALSE(row.GetTargetId("", isApp, isName, isId, id));
    EXPECT_EQ(id, "");
    EXPECT_TRUE(world.log().Contains("Empty appOrPublisherUrl", LogType::Error));
}

TEST_F(StoreLinks, OpeningFollowsTheEnvironment) {
    // No platform has been set yet, and the test world then counts as a device, so the web link
    // opens in the store app.
    EXPECT_TRUE(PromotPlatForm::OpenMarketPage(std::string(kWebStore) + "details?id=com.example.pkg"));
    Application::SetPlatform(RuntimePlatform::LinuxEditor);
    // The opposite direction: in the editor a store link becomes a web link. The platform is
    // looked up at each call, so the change takes effect at once.
    EXPECT_TRUE(PromotPlatForm::OpenMarketPage("market://details?id=com.example.pkg"));
    EXPECT_EQ(Opened(), (std::vector<std::string>{"market://details?id=com.example.pkg",
                                                  std::string(kWebStore) + "details?id=com.example.pkg"}));
}

TEST_F(StoreLinks, OnlyWebAndStoreLinksOpen) {
    // None of these schemes may reach the system. Each is refused with an error and leaves the
    // list of opened URLs empty.
    for (const std::string link : {"intent://scan/#Intent;scheme=zxing;end", "file:///etc/passwd",
                                   "javascript:alert(document.cookie)"}) {
        SCOPED_TRACE(link);
        world.log().Clear();
        EXPECT_FALSE(PromotPlatForm::OpenMarketPage(link));
        EXPECT_TRUE(world.log().Contains("refused", LogType::Error));
    }
    // An empty link is turned down by the same false result, so callers need no check of their
    // own.
    EXPECT_FALSE(PromotPlatForm::OpenMarketPage(""));
    EXPECT_TRUE(Opened().empty());
}

TEST_F(StoreLinks, PlatformsWithoutARowOpenLinksUnchanged) {
    // With a platform given, OpenMarketPage returns the link it opened and not a bool. Without a
    // row there is nothing to rewrite with, so the link goes out as it came.
    EXPECT_EQ(PromotPlatForm::OpenMarketPage("https://www.taptap.io/app/1", PromotPlatformType::Android_TapTap),
              "https://www.taptap.io/app/1");
    EXPECT_TRUE(world.log().Contains("Didn't find Android_TapTap url keys configure"));
    EXPECT_EQ(Opened(), std::vector<std::string>{"https://www.taptap.io/app/1"});
}

TEST_F(StoreLinks, InstalledTestAsksThePackageManagerForTheExactPackage) {
    engine::AndroidSettings device;
    // The simulated device has just this one package, so a positive answer needs an exact match.
    device.installedPackages = {"com.example.harbourtruck"};
    engine::AndroidBridge::Current().Configure(device);
    PromotResponseBodyGameInfo game;
    const std::string link = std::string(kWebStore) + "details?id=com.example.harbourtruck";

    game.url = link;
    EXPECT_TRUE(PromotPlatForm::IsInstalled(game));
    EXPECT_TRUE(world.log().Contains("com.example.harbourtruck has Installed"));
    // A query after the package name becomes part of a package that does not exist.
    game.url = link + "&hl=en";
    EXPECT_FALSE(PromotPlatForm::IsInstalled(game));
    // Without a link there is no package to ask for: the answer is false and an error is logged.
    game.url = "";
    EXPECT_FALSE(PromotPlatForm::IsInstalled(game));
    EXPECT_TRUE(world.log().Contains("Empty Bundle", LogType::Error));

    // Only Android asks.
    auto* manager = world.Create("PromotSystemManagers")->AddComponent<PromotSystemManagers>();
    // IsInstalled takes the platform from this shared instance, so the test puts its own manager
    // there before changing the platform.
    PromotSystemManagers::_instance = manager;
    manager->set_platform(PromotPlatformType::IOS);
    game.url = link;
    EXPECT_FALSE(PromotPlatForm::IsInstalled(game));
    // Switching back gives true again for the same link, so the false above came from the platform
    // alone.
    manager->set_platform(PromotPlatformType::Android);
    EXPECT_TRUE(PromotPlatForm::IsInstalled(game));

    // A bridge that cannot reach the activity counts as not installed.
    device.activityAvailable = false;
    engine::AndroidBridge::Current().Configure(device);
    EXPECT_FALSE(PromotPlatForm::IsInstalled(game));
}

TEST_F(StoreLinks, PlatformIsResolvedOnceUnlessSet) {
    auto* manager = world.Create("PromotSystemManagers")->AddComponent<PromotSystemManagers>();
    Application::SetPlatform(RuntimePlatform::Android);
    // The first read settles the platform for this manager; later changes of the running platform
    // do not reach it.
    EXPECT_EQ(manager->platform(), PromotPlatformType::Android);
    Application::SetPlatform(RuntimePlatform::IPhonePlayer);
    EXPECT_EQ(manager->platform(), PromotPlatformType::Android) << "the first answer is kept";
    auto* other = world.Create("Other")->AddComponent<PromotSystemManagers>();
    // A second manager works it out afresh, so the answer is kept per object and not shared.
    EXPECT_EQ(other->platform(), PromotPlatformType::IOS);
    // An explicit value replaces the one already worked out.
    other->set_platform(PromotPlatformType::Android_TapTap);
    EXPECT_EQ(other->platform(), PromotPlatformType::Android_TapTap);
}

TEST_F(StoreLinks, RatemeFlagIsDisabledOnlyForAStoredOne) {
    auto* app = world.Create("SDKManager")->AddComponent<AppInfos>();
    // Nothing is stored yet, which counts as not disabled.
    EXPECT_FALSE(app->IsRatemeDisabled());
    // Exactly 1 disables the request; 2 and -1 do not, so the stored number is not treated as a
    // general true or false.
    for (auto [stored, disabled] : std::vector<std::pair<int, bool>>{{0, false}, {1, true}, {2, false}, {-1, false}}) {
        engine::Prefs::SetInt("ratemeDisabled", stored);
        EXPECT_EQ(app->IsRatemeDisabled(), disabled) << stored;
    }
    app->ResetRateme();
    // The odd default of -7 tells a stored 0 from a missing entry: the reset writes the value and
    // does not delete it.
    EXPECT_EQ(engine::Prefs::GetInt("ratemeDisabled", -7), 0);
}

TEST_F(StoreLinks, RatePageStopsFurtherRequestsAndOpensTheStoreApp) {
    auto* app = world.Create("SDKManager")->AddComponent<AppInfos>();
    app->ShowGameRatePage();
    // Opening the page is enough to stop further requests; whether the player rates the game is
    // not known here.
    EXPECT_TRUE(app->IsRatemeDisabled());
    // The id was not set by the test, so it has been filled in from the running application.
    EXPECT_EQ(app->AndroidBundleID, Application::identifier());
    EXPECT_TRUE(world.log().Contains("app Page:market://details?id=" + Application::identifier()));

    // A link set here goes before the one built from the bundle id. GetGameMarketUrl returns it as
    // written, and only opening it turns it into the store app's form.
    app->appMarkDetailUrl = std::string(kWebStore) + "details?id=com.example.carpark.hd";
    EXPECT_EQ(app->GetGameMarketUrl(), app->appMarkDetailUrl);
    app->ShowGameRatePage();
    EXPECT_EQ(Opened(), (std::vector<std::string>{"market://details?id=" + Application::identifier(),
                                                  "market://details?id=com.example.carpark.hd"}));
}

TEST_F(StoreLinks, PublisherPagesAndSocialLinks) {
    auto* publisher = world.Create("SDKManager")->AddComponent<PublisherInfos>();
    // The three sources are set one after another without clearing the earlier ones, which shows
    // their rank: the id goes before the name, and the full link before both.
    publisher->AndroidPublisherName = "Carpark Games";
    publisher->GoToPublisherPage();
    publisher->AndroidPublisherID = "5700313618786177705";
    publisher->GoToPublisherPage();
    publisher->publisherMarkDetailUrl = std::string(kWebStore) + "developer?id=Carpark Games";
    publisher->GoToPublisherPage();
    // The log shows the link before its space is encoded; the list below has it as "%20".
    EXPECT_TRUE(world.log().Contains("Publisher Page:market://search?q=pub:Carpark Games"));

    publisher->facebookWebsiteLink = "https://www.facebook.com/carparkgames";
    // This link is refused, so the five calls leave only four opened URLs.
    publisher->twitterWebsiteLink = "javascript:alert(1)";
    publisher->OpenFacebookWebsite();
    publisher->OpenTwitterWebsite();
    // The store gets the publisher's name with its space encoded.
    EXPECT_EQ(Opened(), (std::vector<std::string>{"market://search?q=pub:Carpark%20Games",
                                                  std::string(kWebStore) + "dev?id=5700313618786177705",
                                                  "market://search?q=pub:Carpark%20Games",
                                                  "https://www.facebook.com/carparkgames"}));
}

}  // namespace
}  // namespace game::PromotSystem
