/*
 * Runs the more-games dialog and the promotion manager from the shipped template, chiefly while no
 * promoted list has arrived. Opening a waiting window and then asking for the dialog registers a
 * success and a failure callback. The dialog either becomes ready, is shown and reports success
 * when closed, or fails once the window runs out. Time moves only through the test world, so each
 * advance is chosen to land before or after a limit, and counters show how often a callback ran.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "app/GameTypes.h"
#include "platform/app/Application.h"
#include "platform/core/GameObject.h"
#include "platform/prefs/Prefs.h"
#include "platform/runtime/Content.h"
#include "platform/runtime/Time.h"
#include "platform/testing/World.h"
#include "services/MoreGameButton.h"
#include "promotion/PromotMoreGamesList.h"
#include "promotion/PromotSystemManagers.h"
#include "services/CorvaneAdsManagers.h"
#include "services/SDKManager.h"
#include "shell/TimeManager.h"
#include "tests/promotion/ShippedPromotion.h"

namespace game {
namespace {

using PromotSystem::PromotSystemManagers;

// The more-games list of the shipped template while no promoted list has been loaded.
class MoreGamesList : public ShippedPromotion {
protected:
    int successes = 0;
    int failures = 0;
    // Counting runs instead of setting a flag lets a test tell one call from two. The callback
    // captures the fixture, so it is valid only while the test is running.
    std::function<void()> success() {
        return [this] { ++successes; };
    }
    std::function<void()> fail() {
        return [this] { ++failures; };
    }
};

TEST_F(MoreGamesList, ManagerIsMadeOnceAndReportsNothingLoaded) {
    PromotSystemManagers* manager = PromotSystemManagers::Instance();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->gameObject()->name(), "PromotSystemManagers");
    EXPECT_FALSE(manager->enablePromot());
    EXPECT_FALSE(manager->hasLoadPromotGameList());
    EXPECT_FALSE(manager->InShowingPromotMoregames());
    EXPECT_FALSE(manager->InShowingInterstitalTypePromotItem());
    EXPECT_FALSE(manager->IsPromotInterstitialReady());
    // Destruction takes effect at the end of the frame, so one frame must pass before the manager
    // is really gone.
    engine::Object::Destroy(manager->gameObject());
    world.Step(1);
    EXPECT_EQ(PromotSystemManagers::Instance(), nullptr) << "the template is loaded once per run";
}

TEST_F(MoreGamesList, SplashWithoutAListWaitsOutItsWindowThenFailsOnce) {
    PromotMoreGamesList* list = PromotMoreGamesList::Instance();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->gameObject()->name(), "PromotMoreGamesList");
    EXPECT_EQ(PromotMoreGamesList::Instance(), list);
    list->InitWithCheckTimeout();
    EXPECT_TRUE(list->gameObject()->activeSelf()) << "active while the window is open";
    EXPECT_FALSE(list->InShowingPromotMoregameList());
    world.Step(1);
    list->ShowAndCheckAfterTimeout(success(), fail());
    // One frame plus 9.5 seconds stays just inside the ten-second window, and the further second
    // goes past it, to about 10.5. The failure is thereby pinned to the end of the window and not
    // merely to some later time.
    world.Advance(9.5);
    EXPECT_EQ(failures, 0) << "still inside the ten-second window";
    EXPECT_FALSE(list->InShowingPromotMoregameList());
    world.Advance(1.0);
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(successes, 0);
    EXPECT_FALSE(list->gameObject()->activeSelf()) << "never shown: kept, inactive";
    // Two more seconds show that the expired window does not report a second time.
    world.Advance(2.0);
    EXPECT_EQ(failures, 1);
}

TEST_F(MoreGamesList, RightNowWhileNotReadyClosesAtOnceAndUnfreezesTime) {
    PromotMoreGamesList* list = PromotMoreGamesList::Instance();
    ASSERT_TRUE(list->timeFreezer);
    // Time is frozen by hand through the dialog's own freezer, to show that closing releases it
    // even though the dialog was not shown.
    list->timeFreezer->FreezeTime();
    ASSERT_TRUE(TimeManager::IsTimeFreeze());
    // No frame is run after this call, so the failure callback must have been called inside it.
    list->ShowAndCheckRightNow(success(), fail());
    EXPECT_EQ(failures, 1);
    EXPECT_FALSE(TimeManager::IsTimeFreeze());
    EXPECT_FALSE(list->readyToShow());
}

TEST_F(MoreGamesList, NoWindowClosesAtOnceAndAThrowingCallbackIsLogged) {
    PromotMoreGamesList* list = PromotMoreGamesList::Instance();
    list->InitWithCheckTimeout(0.0f);
    EXPECT_FALSE(list->gameObject()->activeSelf());
    // The exception is caught and logged inside the call; if it escaped, it would end this test.
    // The dialog must still finish closing and stay inactive.
    list->ShowAndCheck(success(), [] { throw std::runtime_error("boom"); }, false);
    EXPECT_TRUE(world.log().Contains(" Close Game List Fail  Callback Exception : boom", engine::LogType::Error));
    EXPECT_FALSE(list->gameObject()->activeSelf());
}

TEST_F(MoreGamesList, MoreGamesButtonCountsAndOpensThePublisherPage) {
    MoreGameButton::OpenMoreGames(false, MoreGameDialogType::TapSperatorMoreGame, "Cover");
    EXPECT_EQ(engine::Prefs::GetInt("Cover tap times {0}", 0), 1);
    ASSERT_FALSE(engine::Application::openedURLs().empty());
    // Searching backwards from position 0 can match only at the start, so this tests the link's
    // beginning and leaves the publisher part open.
    EXPECT_EQ(engine::Application::openedURLs().back().rfind("market://search?q=pub:", 0), 0u);
    EXPECT_FALSE(SDKManager::CheckMoreGameHadLoadPromot(MoreGameDialogType::SplashMoreGameList));
}

// A promoted list arrives `at` seconds after the splash prepared the dialog; the splash and
// the ad hub both wait on it.
TEST_F(MoreGamesList, EveryWaitingCallerGetsTheOneCallOfTheOutcome) {
    for (bool arrives : {true, false}) {
        // A static flag that survives the dialog, so it is cleared on each pass to keep one pass's
        // readiness out of the next.
        PromotMoreGamesList::cachePreReadyToShow = false;
        PromotMoreGamesList* list = PromotMoreGamesList::Instance();
        list->requireResourceReady = false;  // the games here have no pictures to wait for
        PromotSystemManagers* manager = PromotSystemManagers::Instance();
        ASSERT_NE(manager, nullptr);
        list->InitWithCheckTimeout();
        world.Step(1);
        int splashSuccess = 0, splashFail = 0, hubFail = 0;
        list->ShowAndCheckAfterTimeout([&] { ++splashSuccess; }, [&] { ++splashFail; });
        list->ShowAndCheck(nullptr, [&] { ++hubFail; }, false);
        list->ShowAndCheck(nullptr, nullptr, false);  // a caller with no callbacks adds none
        // Three seconds leave the window open, so a list may still arrive. In the other pass the
        // eight seconds further down bring the total to about eleven, past the ten-second limit.
        world.Advance(3.0);
        if (arrives) {
            manager->set_enablePromot(true);
            manager->promotGames.push_back(std::make_shared<PromotSystem::PromotResponseBodyGameInfoAndResource>());
        }
        world.Step(2);
        EXPECT_EQ(list->InShowingPromotMoregameList(), arrives) << "shown as soon as it is ready";
        // Being shown is not yet a success; the callbacks run when the shown list is closed.
        if (arrives) list->CloseGameList();
        else world.Advance(8.0);
        EXPECT_EQ(splashSuccess, arrives ? 1 : 0) << arrives;
        EXPECT_EQ(splashFail, arrives ? 0 : 1) << arrives;
        EXPECT_EQ(hubFail, arrives ? 0 : 1) << arrives;
        world.Advance(1.0);
        // Only the splash gave a success callback, so an arrival makes one call in total. The
        // splash and the hub both gave a failure callback, so a timeout makes two.
        EXPECT_EQ(splashSuccess + splashFail + hubFail, arrives ? 1 : 2) << "once each, never again";
        // The manager is fetched again in the next pass, which has to begin without a promoted
        // game or its timeout would not be reached.
        manager->promotGames.clear();
        world.Step(1);
    }
}

TEST_F(MoreGamesList, SecondCloseOfAShownDialogHidesAtOnce) {
    PromotMoreGamesList* list = PromotMoreGamesList::Instance();
    list->requireResourceReady = false;  // the games here have no pictures to wait for
    PromotSystemManagers* manager = PromotSystemManagers::Instance();
    world.Advance(2.1);  // past the manager's first frame and the dialog's warm-up
    manager->set_enablePromot(true);
    manager->promotGames.push_back(std::make_shared<PromotSystem::PromotResponseBodyGameInfoAndResource>());
    // Closing must hide the dialog and not destroy it, so that the same object can be shown a
    // second time.
    list->destroyToClose = false;
    list->ShowAndCheckRightNow(success(), fail());
    world.Step(1);
    ASSERT_TRUE(list->InShowingPromotMoregameList());
    list->CloseGameList();
    EXPECT_TRUE(list->rootItem->activeSelf()) << "the first close hides after its delay";
    // Long enough for the first close's delay to run out. The second close below is checked
    // without advancing time, which is how the missing delay shows.
    world.Advance(0.6);
    EXPECT_FALSE(list->rootItem->activeSelf());
    list->ShowAndCheckRightNow(success(), fail());
    world.Step(1);
    ASSERT_TRUE(list->InShowingPromotMoregameList());
    list->CloseGameList();
    EXPECT_FALSE(list->rootItem->activeSelf()) << "the delay was used up";
    // Both rounds passed a success callback, and each close ran its own once.
    EXPECT_EQ(successes, 2);
}

}  // namespace
}  // namespace game
