/*
 * Tests event naming, stored counters, the early hold-back, the analytics back end and
 * once-per-install actions inside the simulated world of AdsWorld. Most tests log through static
 * calls and then read the result back from Events(), the world's log or Prefs. Tests that care
 * about the event text first move the clock past the hold-back, as earlier events would still be
 * waiting. The back-end tests mix simulated frames with short real sleeps and give up after a
 * fixed number of rounds.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <thread>

#include "platform/prefs/Prefs.h"
#include "services/AnalyticsEvent.h"
#include "services/AppVersionAction.h"
#include "tests/services/AdsWorld.h"

namespace game::ads_test {
namespace {

class Analytics : public AdsWorld {
protected:
    // Past the hold-back, so events go straight to the SDK.
    void PastHoldBack() { world.Advance(10.0); }
};

TEST_F(Analytics, NamesAreBuiltFromWordsAndNormalised) {
    PastHoldBack();
    // The empty word is dropped without leaving a double underscore, and the space inside "ByWatch
    // Ad" becomes an underscore.
    AnalyticsEvent::LogEventName(std::vector<std::string>{"Unlock", "", "Car", "ByWatch Ad", "Clicked"});
    // Trimmed to "3 stars", then joined to "3_stars"; a name must start with a letter, so it goes
    // out as "Event_3_stars" and the change is logged as an error.
    AnalyticsEvent::LogEventName(" 3 stars ");
    // Nothing is left after trimming, so no event is sent and only the empty-name error is logged;
    // the expected list has no entry for it.
    AnalyticsEvent::LogEventName("   ");
    AnalyticsEvent::LogUnlockItemClickEvent("Car", "", AnalyticsEvent::_byCoins);
    AnalyticsEvent::LogUnlockGameModeShowMenu("Farm", AnalyticsEvent::_byWatchAd);
    AnalyticsEvent::LogEventName(std::vector<std::string>{"Show", "Menu", ""});
    EXPECT_EQ(Events(), (std::vector<std::string>{"Unlock_Car_ByWatch_Ad_Clicked", "Event_3_stars",
                                                  "Unlock_Car_ByCoins_Clicked", "GameModeFarm_ByWatch_Ad_Show_Menu",
                                                  "Show_Menu"}));
    EXPECT_TRUE(world.log().Contains("Event Name Start with letter, change from 3_stars to Event_3_stars --> ",
                                     engine::LogType::Error));
    EXPECT_TRUE(world.log().Contains("Error Empty Event Name. ", engine::LogType::Error));
}

TEST_F(Analytics, CountersStoreUnderTheTemplateAndFillInTheCount) {
    PastHoldBack();
    // The count is stored under the unfilled text "rating_ display times {0}", so all three calls
    // share one counter. The event gets the number instead: one underscore joins the two parts and
    // the leading space gives the second, hence "rating__display_times_1".
    for (int i = 0; i < 3; ++i) AnalyticsEvent::LogEventCount("rating", " display times {0}");
    // Without a template the count is appended to the name, giving "abc_1" and then "abc_2", while
    // the key stays "abc".
    AnalyticsEvent::LogEventCount("abc");
    AnalyticsEvent::LogEventCount("abc");
    // An empty name sends nothing, with or without a template.
    AnalyticsEvent::LogEventCount("", " tap times {0}");
    AnalyticsEvent::LogEventCount("");
    AnalyticsEvent::LogEventCount("{x} {0}");  // only the placeholder is a placeholder
    EXPECT_EQ(engine::Prefs::GetInt("rating_ display times {0}", 0), 3);
    EXPECT_EQ(engine::Prefs::GetInt("abc", 0), 2);
    EXPECT_EQ(Events(), (std::vector<std::string>{"rating__display_times_1", "rating__display_times_2",
                                                  "rating__display_times_3", "abc_1", "abc_2", "Event_{x}_1"}));
}

TEST_F(Analytics, EarlyEventsAreHeldBackUntilAboutElevenSeconds) {
    struct Case {
        double sentAt;
        const char* delayLine;  // nullptr: sent at once
    };
    // The logged delay is 11 minus the send time: 11 - 2 = 9 and 11 - 9.5 = 1.5. At 10.0 the same
    // sum would give 1, but from there on the event is no longer held.
    const Case cases[] = {{2.0, " delay 9s action"}, {9.5, " delay 1.5s action"}, {10.0, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sentAt);
        // Declared before the world, so the folder is destroyed after it and the events file has a
        // place for as long as the world runs.
        engine::testing::TempFolder folder;
        // A new world for each case, so that sentAt counts from a fresh start-up and not from the
        // end of the previous case.
        engine::testing::World fresh;
        fresh.set_frameTime(0.5);
        engine::AnalyticsSdk::Current().SetEventsFile(folder / "events.jsonl");
        fresh.Advance(c.sentAt);
        AnalyticsEvent::LogEventName("early");
        // A missing file and an empty one both give EOF on the first peek, so either counts as not
        // sent.
        auto sent = [&folder] { return std::ifstream(folder / "events.jsonl").peek() != EOF; };
        if (!c.delayLine) {
            EXPECT_TRUE(sent());
            continue;
        }
        EXPECT_TRUE(fresh.log().Contains(c.delayLine, engine::LogType::Error));
        EXPECT_FALSE(sent());
        // Advances by what is left until 10.5 s, taken from the engine's own clock, so both held
        // cases are checked at the same moment: 8.5 s after the first send, 1 s after the second.
        fresh.Advance(10.5 - fresh.engine().time().realtime);
        EXPECT_FALSE(sent()) << "still held at 10.5 s";
        fresh.Advance(1.0);
        EXPECT_TRUE(sent()) << "out by about 11 s";
    }
}

TEST_F(Analytics, ComponentSendsOnlyWhenItsSwitchIsOn) {
    PastHoldBack();
    auto* item = world.Create("panel")->AddComponent<AnalyticsEvent>();
    int runs = 0;
    AnalyticsEvent::CheckLogEvent(item, [&runs] { ++runs; });
    item->sendAnalyticsEvnet = false;
    AnalyticsEvent::CheckLogEvent(item, [&runs] { ++runs; });
    item->LogAnalyticsEvent("muted");
    // A null item is accepted and skips the action; the single run comes from the first call, made
    // while the switch was still on.
    AnalyticsEvent::CheckLogEvent(nullptr, [&runs] { ++runs; });
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(Events().empty());

    // The switch is still off here, so the samples write their error lines but send no event.
    item->LogSampleAnalytics();
    // This is an exact total for the whole test, so an error line added anywhere on this path
    // changes it.
    EXPECT_EQ(world.log().Count(engine::LogType::Error), 84u);
    EXPECT_TRUE(Events().empty());
}

TEST_F(Analytics, BackEndConfiguresTheSdkOnceTheCheckPasses) {
    LumetraSington* backEnd = LumetraSington::Sington();
    ASSERT_NE(backEnd, nullptr);
    EXPECT_EQ(LumetraSington::Sington(), backEnd);
    // Each round runs one frame and sleeps two milliseconds, so work on either clock can progress.
    // After 30 rounds the loop ends and the assertion below reports the failure instead of the
    // test hanging.
    for (int i = 0; i < 30 && !backEnd->initialised; ++i) {
        world.Step(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_TRUE(backEnd->initialised);
    EXPECT_EQ(backEnd->dependencyStatus, engine::DependencyStatus::Available);
    auto& sdk = engine::AnalyticsSdk::Current();
    EXPECT_TRUE(sdk.hasUserId());
    EXPECT_EQ(sdk.GetUserProperty("sign_up_method"), "Google");
    EXPECT_DOUBLE_EQ(sdk.minimumSessionDuration(), 10.0);
    EXPECT_DOUBLE_EQ(sdk.sessionTimeout(), 1800.0);
    const std::string id = engine::Prefs::GetString(LumetraSington::kUserIdPrefsKey, "");
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(LumetraSington::InstallUserId(), id) << "made once per install";
}

TEST_F(Analytics, MissingDependenciesAreReportedAndTheSdkIsLeftAlone) {
    engine::AnalyticsSettings settings;
    settings.checkMilliseconds = 1;
    settings.dependencyStatus = engine::DependencyStatus::UnavailableMissing;
    // Configured before the back end is first asked for, so that its dependency check meets the
    // missing status.
    engine::AnalyticsSdk::Current().Configure(settings);
    LumetraSington* backEnd = LumetraSington::Sington();
    // Waits on the status and not on initialised, which stays false on this path.
    for (int i = 0; i < 30 && backEnd->dependencyStatus != engine::DependencyStatus::UnavailableMissing; ++i) {
        world.Step(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_TRUE(world.log().Contains("Could not resolve all Lumetra dependencies: UnavailableMissing",
                                     engine::LogType::Error));
    EXPECT_FALSE(backEnd->initialised);
    EXPECT_FALSE(engine::AnalyticsSdk::Current().hasUserId());
}

TEST_F(Analytics, VersionActionsRunOncePerInstall) {
    using VersionAction = AppVersionAction::VersionAction;
    int runs = 0;
    // The second action throws. The checker catches it, logs the message and still marks the
    // action as done, so the second pass does not try it again.
    std::vector<VersionAction> actions{
        {"1.0", "1", [&runs] { ++runs; }},
        {"1.0", "2", [] { throw std::runtime_error("disk full"); }},
    };
    // Marks 0.9:0 as done beforehand; if its action ran all the same, runs would be 101 instead of
    // 1.
    engine::Prefs::SetInt("VersionAction (0.9:0)", 1);
    actions.push_back({"0.9", "0", [&runs] { runs += 100; }});
    VersionAction::CheckAndInvoke(actions);
    VersionAction::CheckAndInvoke(actions);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(engine::Prefs::GetInt("VersionAction (1.0:2)", 0), 1) << "a failed action counts as done";
    EXPECT_TRUE(world.log().Contains("VersionAction (1.0:2) exception Invoke Addition Action : disk full"));
    // One line from each of the two passes, whereas 1.0:1 begins in the first pass alone.
    EXPECT_EQ(CountLines("VersionAction (0.9:0) Has Been Invoke Addition Action"), 2u);
    EXPECT_EQ(CountLines("VersionAction (1.0:1) begin Invoke Addition Action"), 1u);
    EXPECT_EQ(CountLines("End VersionAction Checker"), 2u);
}

}  // namespace
}  // namespace game::ads_test
