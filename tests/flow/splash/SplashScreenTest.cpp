/*
 * Plays the splash flow in a simulated world: a test builds a splash, sets its options, advances
 * the world's clock and then reads the stored counters, the active scene and the logo objects.
 * MakeSplash has to come first, because the other helpers and the tests work on the splash and
 * logo template it stores. Options are set between that call and the first step, so that the
 * splash's first frame sees them. Waits are checked from both sides, with one look just before a
 * moment and one just after.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/Sprite.h"
#include "platform/runtime/ResourceCache.h"
#include "platform/runtime/SceneManager.h"
#include "platform/runtime/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "promotion/PromotMoreGamesList.h"
#include "shell/TimeManager.h"
#include "flow/splash/SplashScreen.h"
#include "tests/services/AdsWorld.h"

namespace game {
namespace {

// The stored key keeps its {0} as plain text, so the tests read the count under exactly this
// string. Only the event name carries the number.
const std::string kDisplayCounter = "splashscreen display times {0}";
const std::string kInterstitialCounter = "splashscreen_interstitial popup times {0}";
const std::string kListCounter = "splashscreen house-ad page popup times {0}";

// A splash built in code over the game's real content (build index 1 is the menu, "Help"
// exists), with the ad SDK filling at once. Logos default to 0.5 s in, 0.5 s kept, 0.5 s out.
class Splash : public ads_test::AdsWorld {
protected:
    // With launchedBefore false nothing is written, so the flag reads as 0 through Stored, like
    // any other missing key.
    SplashScreen* MakeSplash(int logos, bool launchedBefore) {
        if (launchedBefore) engine::Prefs::SetInt("hasStartUpBefore", 1);
        engine::GameObject* canvas = world.Create("Canvas");
        engine::RectTransform::Ensure(canvas);
        canvas->AddComponent<engine::Canvas>();
        // The template sits under the canvas and is hidden once its image is in place. Its
        // position (0, 40, 0) is what the copies are later checked against.
        template_ = world.Create("Logo");
        engine::RectTransform::Ensure(template_)->SetParent(canvas->transform(), false);
        template_->transform()->set_localPosition({0, 40, 0});
        engine::Image* image = template_->AddComponent<engine::Image>();
        template_->SetActive(false);

        splash = world.Create("SplashScreen")->AddComponent<SplashScreen>();
        splash->splashImage = image;
        for (int i = 0; i < logos; ++i) {
            SplashImage logo;
            // Even positions take Logo1 and odd ones Logo2, so three logos show Logo1, Logo2,
            // Logo1.
            logo.splashSprite = std::static_pointer_cast<engine::Sprite>(engine::ResourceCache::Current().LoadShared(
                i % 2 ? "Splash/Logo2" : "Splash/Logo1", typeid(engine::Sprite)));
            splash->splashAnims.push_back(logo);
        }
        return splash;
    }
    // The copies are found as siblings of the template, which is itself left out. Their order
    // under the canvas is what lets a test pair logos[i] with splashAnims[i].
    std::vector<engine::GameObject*> Logos() const {
        std::vector<engine::GameObject*> out;
        for (engine::Transform* t : template_->transform()->parent()->children())
            if (t->gameObject() != template_) out.push_back(t->gameObject());
        return out;
    }
    std::string Active() const { return engine::SceneManager::GetActiveScene().name(); }
    // Steps until `scene` is active or `seconds` have passed; the time it took.
    double AdvanceUntilActive(const std::string& scene, double seconds) {
        // The clock is checked before each frame, so a result below `seconds` proves that the
        // scene became active. That is why callers compare the result with the limit they passed.
        const double start = engine::Time::realtimeSinceStartup();
        while (Active() != scene && engine::Time::realtimeSinceStartup() - start < seconds) world.Step(1);
        return engine::Time::realtimeSinceStartup() - start;
    }
    static int Stored(const std::string& key) { return engine::Prefs::GetInt(key, 0); }

    SplashScreen* splash = nullptr;
    engine::GameObject* template_ = nullptr;
};

TEST_F(Splash, FirstLaunchGoesToTheFirstStartUpSceneWithoutListOrAdvert) {
    MakeSplash(0, false)->firstStartUpScene = "Help";
    splash->showSplashLoadingAd = true;
    // 0.95 s and then 0.1 s more put the two looks at 0.95 s and 1.05 s, on either side of the
    // one-second wait.
    world.Advance(0.95);
    EXPECT_EQ(Stored(kDisplayCounter), 0) << "with fewer than two logos the load waits a second";
    EXPECT_EQ(TimeManager::scale(), 1.0f);
    world.Advance(0.1);
    EXPECT_EQ(Stored(kDisplayCounter), 1);
    EXPECT_EQ(Stored("hasStartUpBefore"), 1) << "written before the new scene shows";
    EXPECT_TRUE(world.log().Contains("diable showSplashLoadingAd while directly enter Help", engine::LogType::Log));
    EXPECT_LT(AdvanceUntilActive("Help", 3.0), 3.0);
    world.Advance(1.0);
    EXPECT_EQ(Stored(kInterstitialCounter), 0);
    EXPECT_EQ(Stored(kListCounter), 0);
    // The list object exists even on a first launch. It is only kept from showing.
    ASSERT_NE(PromotMoreGamesList::instance.get(), nullptr);
    EXPECT_FALSE(PromotMoreGamesList::instance->InShowingPromotMoregameList());
}

TEST_F(Splash, LaterLaunchLoadsEarlyButActivatesOnlyWhenTheLogosEnd) {
    // With the list switched off, the logos alone hold back the scene change.
    MakeSplash(2, true)->showPromotMoreGameList = false;
    splash->showSplashLoadingAd = true;
    world.Advance(0.05);
    EXPECT_EQ(Stored(kDisplayCounter), 0);
    world.Advance(0.1);
    EXPECT_EQ(Stored(kDisplayCounter), 1) << "two logos: the load starts after 0.1 s";
    ASSERT_TRUE(splash->async);
    // This makes 2.35 s in all. The chain is 1.5 s for the first logo and 1.0 s for the last,
    // which does not fade out, so 0.15 s is left.
    world.Advance(2.2);
    EXPECT_GE(splash->async->progress(), 0.9f);
    EXPECT_EQ(Active(), "Untitled") << "the logo chain (2.5 s) has not ended";
    EXPECT_FALSE(splash->hasFinishLogo);
    EXPECT_LT(AdvanceUntilActive("Cover", 0.5), 0.5);
    world.Step(2);
    EXPECT_EQ(Stored(kInterstitialCounter), 1) << "the splash advert follows the switch";
    EXPECT_EQ(Stored("hasStartUpBefore"), 1);
}

TEST_F(Splash, LogosFadeInTurnAndOnlyTheLastStaysShown) {
    // Only the second logo scales, so the first one's scale has to stay at 1.
    MakeSplash(3, true)->splashAnims[1].useScale = true;
    world.Step(1);
    std::vector<engine::GameObject*> logos = Logos();
    ASSERT_EQ(logos.size(), 3u);
    EXPECT_FALSE(template_->activeSelf()) << "the template itself is never shown";
    for (engine::GameObject* logo : logos) {
        EXPECT_TRUE(logo->activeSelf());
        EXPECT_EQ(logo->transform()->localPosition(), engine::Vector3(0, 40, 0));
        EXPECT_LT(logo->GetComponent<engine::Image>()->color.a, 0.1f) << "starting from the initial colour";
    }
    EXPECT_EQ(logos[1]->GetComponent<engine::Image>()->sprite, splash->splashAnims[1].splashSprite);

    world.Advance(0.75);  // the scale tween of the second logo runs from the start, over 1.5 s
    // Halfway through the 1.5 s tween the scale must lie strictly between its ends, 1.0 and 1.1.
    const float midScale = logos[1]->transform()->localScale().x;
    EXPECT_GT(midScale, 1.0f);
    EXPECT_LT(midScale, 1.1f);
    EXPECT_EQ(logos[0]->transform()->localScale().x, 1.0f);
    // 0.75 + 0.8 = 1.55 s, just past the end of the tween, while the logo chain is still running.
    world.Advance(0.8);
    EXPECT_NEAR(logos[1]->transform()->localScale().x, 1.1f, 1e-4);
    EXPECT_FALSE(splash->hasFinishLogo);

    world.Advance(2.5);  // 1.5 + 1.5 + 1.0 s in all
    EXPECT_TRUE(splash->hasFinishLogo);
    // Faded logos end as transparent black, while the last keeps full white.
    EXPECT_EQ(logos[0]->GetComponent<engine::Image>()->color, engine::Color(0, 0, 0, 0));
    EXPECT_EQ(logos[1]->GetComponent<engine::Image>()->color, engine::Color(0, 0, 0, 0));
    EXPECT_EQ(logos[2]->GetComponent<engine::Image>()->color, engine::Color(1, 1, 1, 1));
    EXPECT_NEAR(logos[1]->transform()->localScale().x, 1.1f, 1e-4);
}

TEST_F(Splash, ThirdLaunchCountsItsDisplay) {
    engine::Prefs::SetInt(kDisplayCounter, 2);
    MakeSplash(2, true);
    world.Advance(12.0);  // past the analytics hold-back
    EXPECT_EQ(Stored(kDisplayCounter), 3);
    std::vector<std::string> events = Events();
    // Spaces in the key become underscores and {0} becomes the new count, 2 + 1 = 3.
    EXPECT_NE(std::find(events.begin(), events.end(), "splashscreen_display_times_3"), events.end());
}

TEST_F(Splash, ListNeverReadyActivatesAfterItsWindowWithAnAdvertInstead) {
    MakeSplash(2, true)->showSplashLoadingAd = true;
    world.Advance(3.0);
    EXPECT_TRUE(splash->hasFinishLogo);
    EXPECT_EQ(Active(), "Untitled") << "the list's ten-second wait from the first frame is still open";
    // The three seconds already spent are added, so the bounds apply to the time since the start.
    const double waited = 3.0 + AdvanceUntilActive("Cover", 9.0);
    EXPECT_GT(waited, 9.9);
    EXPECT_LT(waited, 10.5);
    world.Step(2);
    EXPECT_EQ(Stored(kInterstitialCounter), 1);
    EXPECT_EQ(Stored(kListCounter), 0);
    EXPECT_FALSE(PromotMoreGamesList::instance->InShowingPromotMoregameList());
}

TEST_F(Splash, ListShownAndClosedLetsTheMenuInWithoutAnAdvert) {
    MakeSplash(2, true)->showSplashLoadingAd = true;
    world.Step(1);
    PromotMoreGamesList* list = PromotMoreGamesList::instance.get();
    ASSERT_NE(list, nullptr);
    // Set after the first frame but before the logos end at 2.5 s, so the list is ready when its
    // turn comes.
    list->set_readyToShow(true);  // as once a promoted list has loaded
    world.Advance(3.0);
    EXPECT_TRUE(list->InShowingPromotMoregameList());
    EXPECT_EQ(Active(), "Untitled") << "the list is on screen; the menu waits for it";
    list->CloseGameList();
    EXPECT_LT(AdvanceUntilActive("Cover", 0.5), 0.5);
    world.Step(2);
    EXPECT_EQ(Stored(kListCounter), 1);
    EXPECT_EQ(Stored(kInterstitialCounter), 0);
}

TEST_F(Splash, PreloadSceneLoadsAlongsideFirstAndHoldsTheMainLoad) {
    MakeSplash(0, false)->preloadScene = "Help";
    splash->additionPreloadSceneDelay = 1.0f;
    world.Advance(1.05);
    EXPECT_EQ(Stored("hasStartUpBefore"), 0) << "the main load waits for the preload";
    // Now at 2.55 s, with the preload in but the main load still held. The next look, at 3.15 s,
    // finds it released.
    world.Advance(1.5);
    EXPECT_TRUE(engine::SceneManager::GetSceneByName("Help").isLoaded());
    EXPECT_EQ(Stored("hasStartUpBefore"), 0) << "one check a second, then the extra delay";
    world.Advance(0.6);
    EXPECT_EQ(Stored("hasStartUpBefore"), 1);
}

TEST_F(Splash, MissingPreloadSceneIsSkipped) {
    MakeSplash(0, false)->preloadScene = "NoSuchScene";
    // The same 1.05 s as a start without a preload: an unknown scene name adds no wait.
    world.Advance(1.05);
    EXPECT_EQ(Stored("hasStartUpBefore"), 1);
    EXPECT_LT(AdvanceUntilActive("Cover", 2.0), 2.0);
}

}  // namespace
}  // namespace game
