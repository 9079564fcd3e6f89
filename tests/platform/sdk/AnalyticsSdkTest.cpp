/*
 * Drives the analytics SDK through a test world and checks what it reports back, logs and writes
 * to disk. A dependency check runs its own callback on a worker thread, while continuations wait
 * until the test steps the world on the main thread, so the order is start, attach, Wait, then
 * Step. Event tests point the SDK at a file in a temporary folder, log through it and parse the
 * JSON lines back. The last test checks the published name tables without a world.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/runtime/Time.h"
#include "platform/sdk/AnalyticsNames.h"
#include "platform/sdk/AnalyticsSdk.h"
#include "platform/testing/World.h"
#include "platform/testing/TempFolder.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

// Parsing runs with exceptions off, so a malformed line becomes a discarded value that the caller
// can test with is_discarded. A file that cannot be opened gives an empty vector, which the size
// checks of the callers then report.
std::vector<nlohmann::json> ReadLines(const std::string& path) {
    std::vector<nlohmann::json> out;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line, nullptr, false));
    return out;
}

class Analytics : public ::testing::Test {
protected:
    // Members are initialised in declaration order, so the world must stay above sdk: it has to
    // exist before Current() is asked for the instance.
    testing::World world;
    AnalyticsSdk& sdk = AnalyticsSdk::Current();
    testing::TempFolder folder;
};

TEST_F(Analytics, DependencyCheckCompletesOnAWorkerAndHandsTheResultToTheMainThread) {
    const auto mainThread = std::this_thread::get_id();
    // Atomic because the check's callback writes it from a worker thread.
    std::atomic<bool> workerOnOtherThread{false};
    // What reaches game state: written only by the main-thread continuation.
    DependencyStatus seen = DependencyStatus::UnavailableOther;
    std::thread::id seenOn;
    // No frame has the number -1, so it marks a continuation that has not run yet.
    int seenFrame = -1;

    world.Step();
    const int startFrame = Time::frameCount();
    auto check = sdk.CheckDependenciesAsync([&](DependencyStatus status) {
        workerOnOtherThread = std::this_thread::get_id() != mainThread;
        if (status == DependencyStatus::Available) {
            // The game configures the SDK from here; these calls must be safe off the main thread.
            sdk.SetDataCollectionEnabled(true);
            sdk.SetUserProperty(AnalyticsNames::kUserPropertySignUpMethod, "Google");
            sdk.SetUserId("install-1234");
            sdk.SetMinimumSessionDuration(10.0);
            sdk.SetSessionTimeout(1800.0);
        }
    });
    // The lambda writes plain locals without a lock, which holds only because it runs on the
    // thread that reads them, inside world.Step().
    check->ContinueOnMainThread([&](DependencyStatus status) {
        seen = status;
        seenOn = std::this_thread::get_id();
        seenFrame = Time::frameCount();
    });
    EXPECT_EQ(check->status(), DependencyStatus::UnavailableOther) << "unknown until the check answers";

    ASSERT_TRUE(check->Wait(5s));
    EXPECT_TRUE(workerOnOtherThread);
    EXPECT_EQ(check->status(), DependencyStatus::Available);
    // The property was set through its constant and is read back by the literal, so this also pins
    // the constant's text.
    EXPECT_EQ(sdk.GetUserProperty("sign_up_method"), "Google");
    EXPECT_TRUE(sdk.hasUserId());
    // Wait blocks the main thread without running its queued work, so the check is complete here
    // and yet the continuation has not fired. The next Step delivers it.
    EXPECT_EQ(seenFrame, -1) << "the hand-off waits for the main thread's frame";

    world.Step();
    EXPECT_EQ(seen, DependencyStatus::Available);
    EXPECT_EQ(seenOn, mainThread);
    EXPECT_GT(seenFrame, startFrame);

    // A continuation attached after completion still comes back on a later frame, never inside the call.
    int late = 0;
    check->ContinueOnMainThread([&](DependencyStatus) { ++late; });
    EXPECT_EQ(late, 0);
    world.Step();
    EXPECT_EQ(late, 1);
    // The id was set inside the worker callback; it must not leak into the log in any line.
    EXPECT_FALSE(world.log().Contains("install-1234"));
}

TEST_F(Analytics, FailedCheckCarriesItsNamedStatus) {
    AnalyticsSettings s;
    s.dependencyStatus = DependencyStatus::UnavailableMissing;
    s.checkMilliseconds = 0;
    // Configure has to come before CheckDependenciesAsync, so that the check answers with this
    // status and without a delay.
    sdk.Configure(s);
    std::string name;
    auto check = sdk.CheckDependenciesAsync();
    check->ContinueOnMainThread([&](DependencyStatus status) { name = DependencyStatusName(status); });
    ASSERT_TRUE(check->Wait(5s));
    world.Step();
    EXPECT_EQ(name, "UnavailableMissing");
    // Pins the numeric value, so inserting an enumerator ahead of this one would fail here.
    EXPECT_EQ(static_cast<int>(DependencyStatus::UnavailableOther), 7);
}

// Uses no fixture, because the world has to be destroyed in the middle of the test. The shared
// pointer is declared outside the inner scope, so the check's state can still be inspected after
// the SDK's world is gone.
TEST(AnalyticsShutdown, AnSdkGoingAwayStopsACheckInProgress) {
    std::atomic<int> ran{0};
    std::shared_ptr<DependencyCheck> check;
    {
        testing::World world;
        AnalyticsSdk& sdk = AnalyticsSdk::Current();
        AnalyticsSettings s;
        s.checkMilliseconds = 600000;  // would take ten minutes
        sdk.Configure(s);
        check = sdk.CheckDependenciesAsync([&](DependencyStatus) { ++ran; });
        check->ContinueOnMainThread([&](DependencyStatus) { ++ran; });
    }  // must return at once, not after the check's time
    // A cancelled check stays incomplete, and neither the worker callback nor the main-thread
    // continuation counts up.
    EXPECT_FALSE(check->IsCompleted());
    EXPECT_EQ(ran, 0);
}

TEST_F(Analytics, LoggedEventsAppearInTheEventsFile) {
    // The test creates no persistent/analytics directories itself, so logging must work with a
    // path whose parents may not exist yet.
    const std::string path = folder / "persistent/analytics/events.jsonl";
    sdk.SetEventsFile(path);
    sdk.SetUserId("install-5678");
    sdk.LogEvent("level_start");
    // The value is above 4294967295, the largest unsigned 32-bit number, so it survives only if 64
    // bits are kept all the way to the file.
    sdk.LogEvent("coins_earned", "amount", 5000000000LL);
    sdk.LogEvent("");
    sdk.SetDataCollectionEnabled(false);
    sdk.LogEvent("while_off");
    sdk.SetDataCollectionEnabled(true);
    sdk.LogEvent("Unlock_Car_ByWatch_Ad_Clicked");

    auto lines = ReadLines(path);
    // Five events are logged, but the one with an empty name and the one sent while collection is
    // off are dropped, leaving three. The assertion stops the test before the indexing below could
    // run past the end.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["name"], "level_start");
    EXPECT_FALSE(lines[0].contains("parameter"));
    EXPECT_EQ(lines[1]["name"], "coins_earned");
    EXPECT_EQ(lines[1]["parameter"], "amount");
    EXPECT_EQ(lines[1]["value"].get<int64_t>(), 5000000000LL);
    EXPECT_EQ(lines[2]["name"], "Unlock_Car_ByWatch_Ad_Clicked");
    EXPECT_TRUE(lines[0]["time"].get<std::string>().ends_with("Z"));
    EXPECT_TRUE(world.log().Contains("an event needs a name", LogType::Error));

    std::ifstream in(path);
    std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(all.find("install-5678"), std::string::npos) << "the user id is never written";
}

// Four threads log 200 events each into one file. The value t * kEach + i differs for each event,
// for example 405 for thread 2 at i = 5, so the 800 values run from 0 to 799 and a lost or doubled
// event shows up in the set's size.
TEST_F(Analytics, EventsFromManyThreadsLandAsWholeLines) {
    const std::string path = folder / "events.jsonl";
    sdk.SetEventsFile(path);
    constexpr int kThreads = 4, kEach = 200;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < kEach; ++i) sdk.LogEvent("thread_event", "n", t * kEach + i);
        });
    // All writers must be finished before the file is read, or the line count would depend on
    // timing.
    for (auto& t : threads) t.join();

    auto lines = ReadLines(path);
    ASSERT_EQ(lines.size(), static_cast<size_t>(kThreads * kEach));
    std::set<int64_t> values;
    for (const auto& line : lines) {
        // Must come before the member access below, since a discarded value is not an object and
        // cannot be indexed by key.
        ASSERT_FALSE(line.is_discarded()) << "a torn line";
        values.insert(line["value"].get<int64_t>());
    }
    EXPECT_EQ(values.size(), static_cast<size_t>(kThreads * kEach));
}

// A negative minimum and a zero timeout are each refused with one error line, and the earlier
// values of 10 and 1800 stay in force. The valid 60 afterwards shows that a refusal does not block
// later changes.
TEST_F(Analytics, SessionSettingsRefuseNonsense) {
    sdk.SetMinimumSessionDuration(-1.0);
    sdk.SetSessionTimeout(0.0);
    EXPECT_EQ(sdk.minimumSessionDuration(), 10.0);
    EXPECT_EQ(sdk.sessionTimeout(), 1800.0);
    EXPECT_EQ(world.log().Count(LogType::Error), 2u);
    sdk.SetSessionTimeout(60.0);
    EXPECT_EQ(sdk.sessionTimeout(), 60.0);
}

TEST(AnalyticsNamesTable, PublishesDistinctNamesInEachGroup) {
    struct Group {
        std::span<const AnalyticsName> names;
        size_t count;
    };
    // The counts are written out by hand, so adding or removing a name in a table means changing
    // its number here.
    for (const Group& g : {Group{AnalyticsNames::Events(), 31}, Group{AnalyticsNames::Parameters(), 51},
                           Group{AnalyticsNames::UserProperties(), 2}}) {
        EXPECT_EQ(g.names.size(), g.count);
        // A set drops duplicates, so a size equal to the group's count proves that no constant and
        // no value repeats within the group.
        std::set<std::string_view> constants, values;
        for (const auto& n : g.names) {
            constants.insert(n.constant);
            values.insert(n.value);
        }
        EXPECT_EQ(constants.size(), g.count);
        EXPECT_EQ(values.size(), g.count);
    }
    EXPECT_EQ(AnalyticsNames::UserProperties()[0].value, "sign_up_method");
}

}  // namespace
}  // namespace engine
